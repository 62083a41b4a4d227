// The analysis step, the report window's content and size, and the log.
#include "interact/analysis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <optional>
#include <string>

#include "interact/pick_context.h"
#include "interact/pick_search.h"
#include "model/writable_check.h"
#include "platform/atomic_file.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "text/message_text.h"
#include "text/number_format.h"
#include "text/status_line.h"
#include "view/primitives.h"
#include "view/redraw.h"

namespace plenmar {

namespace {

// F is a short name for the report's number format.
std::string F(double value) {
  return FormatReportNumber(value);
}

// The axis letters come from the message table, trimmed, so a language file can rename X and Y. Z
// is fixed.
std::string AxisX(const ModelContext& v) {
  return Trim(v.Messages[MessageId::AxisX]);
}
std::string AxisY(const ModelContext& v) {
  return Trim(v.Messages[MessageId::AxisY]);
}
const char* const kAxisZ = "Z";

// ANALYSE.TXT's backup beside it: the same name with ".BAK" for its extension.
std::string LogBackupPath(const std::string& path) {
  // A dot counts as an extension only after the last slash. For example, "/inst/ANALYSE.TXT" gives
  // "/inst/ANALYSE.BAK", while "/a.b/LOG" gives "/a.b/LOG.BAK".
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (extension ? path.substr(0, dot) : path) + ".BAK";
}

// Copies a log with something in it to `backup` through the safe write. True when a copy was
// made, false when there was nothing to keep, nothing when the log could not be kept.
std::optional<bool> KeepLogBackup(const std::string& path, const std::string& backup, int& error) {
  // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a FIFO from stalling
  // the open. A missing log means there is nothing to keep; any other failure leaves its errno in
  // `error`.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  error = fd < 0 ? errno : 0;
  if (fd < 0) return error == ENOENT ? std::optional<bool>(false) : std::nullopt;
  std::string bytes;
  char buf[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) {
    error = errno;
    return std::nullopt;
  }
  if (bytes.empty() || bytes == "\r\n") return false;  // an empty log, as Ctrl+O leaves it
  if (!WriteFileReplacing(backup, bytes, &error)) return std::nullopt;
  return true;
}

// A failed append turns the log off, so that the reports that follow are not lost unnoticed.
void AppendLog(ModelContext& v, ReportState& report, const std::string& text) {
  // The path is recomputed on each append, so a language file's log name takes effect.
  const std::string path = AnalyseLogPath(v);
  int error = 0;
  if (AppendToFile(path, text, false, &error)) return;
  // The log is switched off first. The status then names the write failure and is shown at once.
  report.AnalyseLogOn = false;
  v.status.StatusText = FillMessage(v.Messages, MessageId::AnalyseLogOff,
                                    {WriteFailureText(v.Messages, path, error)});
  ShowStatus(v.status, v.ui);
}

std::string LayerNameOf(const ModelContext& v, int layer) {
  // A layer outside the name table is shown by its number. For example, layer 40 with 32 names
  // shows "40".
  if (layer >= 0 && layer < static_cast<int>(v.layers.LayerName.size()))
    return v.layers.LayerName[static_cast<size_t>(layer)];
  return std::to_string(layer);
}

bool ShowsTaper(const CurrentElement& cur) {
  // Only a taper line carries a taper in Extra; other pens keep line styles there.
  return cur.CurPen == kTaperPen && cur.CurExtra != 0;
}

void PointReport(ModelContext& v, ReportState& r) {
  const auto& c = v.cur.CurCoord;
  r.ReportLine2 = AxisX(v) + ":" + F(c[1]) + "  " + AxisY(v) + ":" + F(c[2]);
  if (c[3] != 0) r.ReportLine2 += v.Messages[MessageId::ReportZ] + F(c[3]);
  r.ReportLine2 += "  ";
  r.ReportLine3.clear();
}

// The Z of both ends is shown when either end has a height. The angle uses only the plan offsets,
// while the length also takes in dz.
void LineReport(ModelContext& v, const PickResult& pick, ReportState& r) {
  const PickPoint a = pick.PickFirst, b = pick.PickSecond;
  const std::string X = AxisX(v), Y = AxisY(v);
  const bool heights = a.z != 0 || b.z != 0;
  r.ReportLine2 = X + "s:" + F(a.x) + "  " + Y + "s:" + F(a.y);
  if (heights) r.ReportLine2 += std::string("  ") + kAxisZ + "s:" + F(a.z);
  r.ReportLine2 += "  " + X + "e:" + F(b.x) + "  " + Y + "e:" + F(b.y);
  if (heights) r.ReportLine2 += std::string("  ") + kAxisZ + "e:" + F(b.z);
  const double angle = ReportAngle(b.x - a.x, b.y - a.y);
  const double length = PBRAD(PBRAD(b.x - a.x, b.y - a.y), b.z - a.z);
  const bool taper = ShowsTaper(v.cur);
  r.ReportLine3 = v.Messages[MessageId::ReportAngle] + F(angle) +
                  v.Messages[MessageId::ReportLength] + F(length);
  if (taper) r.ReportLine3 += v.Messages[MessageId::ReportTaper] + F(v.cur.CurExtra);
  r.ReportLine3 += "  ";
  // Slots 7 to 9 hold the angle, the length, and the taper or 0. Slots 1 to 6 already hold both
  // ends, set by analysisStep.
  v.AnalyseValues[7] = angle;
  v.AnalyseValues[8] = length;
  v.AnalyseValues[9] = taper ? v.cur.CurExtra : 0;
}

// CurCoord slots 1 to 6 hold the centre, the radius, and the start and end angles in degrees.
void ArcReport(ModelContext& v, ReportState& r) {
  const auto& c = v.cur.CurCoord;
  const double cx = c[1], cy = c[2], cz = c[3], radius = c[4], sa = c[5], ea = c[6];
  const std::string X = AxisX(v), Y = AxisY(v);
  const MessageTable& m = v.Messages;
  // The shown angles are wrapped into one turn, while the end points below use the raw angles,
  // which give the same cosine and sine.
  const double saMod = BelowFullTurn(PBMOD(sa, 360)), eaMod = BelowFullTurn(PBMOD(ea, 360));
  r.ReportLine2 = X + "c:" + F(cx) + "  " + Y + "c:" + F(cy) + "  ";
  if (cz != 0) r.ReportLine2 += std::string(kAxisZ) + "c:" + F(cz) + "  ";
  r.ReportLine2 += m[MessageId::ReportRadius] + F(radius) + "  " + m[MessageId::ReportStartAngle] +
                   F(saMod) + "  " + m[MessageId::ReportEndAngle] + F(eaMod);
  const double xs = cx + radius * std::cos(PBDEGTORAD(sa)),
               ys = cy + radius * std::sin(PBDEGTORAD(sa));
  const double xe = cx + radius * std::cos(PBDEGTORAD(ea)),
               ye = cy + radius * std::sin(PBDEGTORAD(ea));
  r.ReportLine3 = X + m[MessageId::ReportS] + F(xs) + "  " + Y + "s:" + F(ys) + "  " + X +
                  "e:" + F(xe) + "  " + Y + "e:" + F(ye) + "  ";
  double last = 0;
  if (ShowsTaper(v.cur)) {
    last = v.cur.CurTaper;
    r.ReportLine3 += m[MessageId::ReportT] + F(last);
  } else {
    // The arc length is a full circumference scaled by the swept angle. For example, radius 10
    // swept from 0 to 90 gives 15.708.
    last = 6.28318530717958 * radius * ((ea - sa) / 360);
    r.ReportLine3 += m[MessageId::ReportL] + F(last);
  }
  r.ReportLine3 += "    ";
  NamedNumbers& a = v.AnalyseValues;
  // Slots 1 to 11 overwrite the pick coordinates that analysisStep put in slots 1 to 6.
  a[1] = cx, a[2] = cy, a[3] = cz, a[4] = radius, a[5] = saMod, a[6] = eaMod;
  a[7] = xs, a[8] = ys, a[9] = xe, a[10] = ye, a[11] = last;
}

}  // namespace

// The test is on the angle rounded by PBROUND to 4 places, so only values that would print as 360
// are replaced.
double BelowFullTurn(double degrees) {
  // An angle a hair below a full turn would show as 360.0.
  return PBROUND(degrees, 4) >= 360 ? 0 : degrees;
}

double ReportAngle(double dx, double dy) {
  // The direction of the offsets is turned into degrees and wrapped by PBMOD into one turn before
  // the 360 check.
  return BelowFullTurn(PBMOD(PBRADTODEG(PBANG(dx, dy)), 360));
}

std::string AnalyseLogPath(const ModelContext& v) {
  // When there is no slash, rfind returns npos, and npos + 1 wraps to 0, so the whole name is
  // kept. For example, "logs/A.TXT" gives "A.TXT".
  std::string name = v.Messages[MessageId::AnalyseLogFile];
  name = name.substr(name.rfind('/') + 1);  // a file name, never a path
  if (name.empty() || name == "." || name == "..") name = "ANALYSE.TXT";
  // The installation folder is joined without a separator, so it must already end with one.
  return v.paths.InstallDirectory + name;
}

void analysisStep(PickContext c, Surface& s) {
  DrawContext& v = c.draw;
  const PickResult& pick = c.pick;
  // The kind of the record picked, not of whatever record was loaded last.
  const int16_t kind = PickedKind(v.store, pick);
  // Text and any other kind outside point to hand only beep. The pick step is left as it was.
  if (kind < kPoint || kind > kHand) {
    ErrorBeep(v.status, v.ui);
    return;
  }
  // The picked record is loaded into cur before drawing, so the highlight and the reports read its
  // values. The not-xor pen lets a second drawing erase it.
  LoadElement(v.storeContext(), pick.PickedElement);
  s.SetDrawMode(kNotXorPen);
  drawHighlighted(v, s);

  // Every kind between point and hand other than point or arc is reported as a line.
  const MessageId title = kind == kPoint
                              ? MessageId::AnalysePoint
                              : (kind == kArc ? MessageId::AnalyseArc : MessageId::AnalyseLine);
  ReportState& r = c.report;
  // The number shown is the store index less 10. For example, element 15 shows as 5.
  r.ReportLine1 = v.Messages[title] + std::to_string(pick.PickedElement - 10) + "  " +
                  v.Messages[MessageId::Colour] + ":" + std::to_string(v.cur.CurPen) + "  ";
  NamedNumbers& a = v.AnalyseValues;
  // The report functions may overwrite slots 1 to 6: an arc replaces them, while a point report
  // leaves them.
  a[1] = pick.PickFirst.x, a[2] = pick.PickFirst.y, a[3] = pick.PickFirst.z;
  a[4] = pick.PickSecond.x, a[5] = pick.PickSecond.y, a[6] = pick.PickSecond.z;
  switch (kind) {
    case kPoint:
      PointReport(v, r);
      break;
    case kArc:
      ArcReport(v, r);
      break;
    default:
      LineReport(v, pick, r);
      // For lines only, the first picked point is marked as well.
      markPoint(v, s, pick.PickFirst.x, pick.PickFirst.y, pick.PickFirst.z, kPenHighlight);
      break;
  }
  // The picture is refreshed before ShowReport, because ShowReport lets events in.
  s.Refresh();
  ShowReport(c);
  // The report's event turn may have run an Escape: a cancelled command stays cancelled.
  if (v.picking.command != PickCommand::Analyse) return;
  v.status.StatusText = v.Messages[MessageId::PickAnalyse];
  ShowStatus(v.status, v.ui);
  // Step 1 keeps Analyse armed, so the next click reports another element.
  v.picking.step = 1;
}

// Only the space character separates items, and runs of spaces give no empty items. For example,
// "X:1  Y:2 " gives "X:1" and "Y:2".
std::vector<std::string> ReportItems(const std::string& report) {
  std::vector<std::string> items;
  std::string item;
  for (char c : report) {
    if (c == ' ') {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) items.push_back(item);
  return items;
}

// For example, a widest item of 100 px at 15 twips per pixel gives a panel width of 2 × 15 × 102 =
// 3060. Four lines of 16 px at 15 give a height of 120 + 960 = 1080. The form adds 120 to the
// width and 360 to the height.
ReportWindowSize ReportWindowLayout(int widestPixels, int lines, int lineHeightPixels,
                                    double twipsPerPixelX, double twipsPerPixelY) {
  ReportWindowSize size{};
  size.panelWidth = static_cast<int>(std::lround(2 * twipsPerPixelX * (widestPixels + 2)));
  size.panelHeight = static_cast<int>(std::lround(120 + lines * lineHeightPixels * twipsPerPixelY));
  size.formWidth = size.panelWidth + 120;
  size.formHeight = size.panelHeight + 360;
  return size;
}

void ShowReport(PickContext c) {
  DrawContext& v = c.draw;
  ReportState& r = c.report;
  std::vector<std::string> items =
      ReportItems(r.ReportLine1 + r.ReportLine2 + "  " + r.ReportLine3);
  // Only Analyse adds the layer name as a last item; Distance shows none.
  if (v.picking.command == PickCommand::Analyse) items.push_back(LayerNameOf(v, v.cur.CurLayer));
  r.WindowText.clear();
  // WindowText keeps the items one per CRLF line, for the clipboard copy.
  for (size_t i = 0; i < items.size(); ++i) r.WindowText += (i > 0 ? "\r\n" : "") + items[i];
  v.ui.ShowReportWindow({v.picking.AnalyseCaption, items});
  // Events are let in here, so an Escape can run before the callers continue. That is why they
  // check the command again afterwards.
  v.gate.LetEventsIn();
  r.AnalyseWindowShown = true;
  if (r.AnalyseLogOn) {
    std::string text = r.ReportLine1 + "\r\n" + r.ReportLine2 + "\r\n" + r.ReportLine3 + "\r\n";
    // A blank line follows only a report with a third line, which separates the entries in the
    // log.
    if (!r.ReportLine3.empty()) text += "\r\n";
    AppendLog(v, r, text);
  }
  v.ui.FocusDrawWindow();
}

void ToggleAnalyseLog(PickContext c) {
  ModelContext& v = c.draw;
  ReportState& r = c.report;
  if (r.AnalyseLogOn) {
    r.AnalyseLogOn = false;
    v.status.StatusText = v.Messages[MessageId::AnalyseLogClosed];
  } else {
    const std::string path = AnalyseLogPath(v);
    struct stat st {};
    // lstat does not follow links, so a link, a folder or any other special file is left untouched
    // and reported as not writable.
    const bool plainOrMissing = ::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
    if (plainOrMissing) EnsureWritable(v, path);
    // What the log holds is kept, one generation, before it is emptied; without the copy the
    // log is not emptied.
    const std::string backup = LogBackupPath(path);
    int error = 0;
    // There are three outcomes. Nothing (no value) means the backup failed and the log is not
    // emptied. False means there was nothing to keep. True means a backup was written.
    const std::optional<bool> kept =
        plainOrMissing ? KeepLogBackup(path, backup, error) : std::nullopt;
    const bool written = kept && WriteFileReplacing(path, "\r\n", &error);
    r.AnalyseLogOn = written;
    if (!written)
      v.status.StatusText = !plainOrMissing
                                ? FillMessage(v.Messages, MessageId::AnalyseLogCannotWrite, {path})
                                : WriteFailureText(v.Messages, kept ? path : backup, error);
    else if (*kept)
      v.status.StatusText = FillMessage(v.Messages, MessageId::AnalyseLogKept,
                                        {v.Messages[MessageId::AnalyseLogOpened], backup});
    else
      v.status.StatusText = v.Messages[MessageId::AnalyseLogOpened];
  }
  // The news is told the switch changed, the status is shown, and the beep sounds on every toggle,
  // whether on, off or failed.
  v.news.switchChanged();
  ShowStatus(v.status, v.ui);
  ErrorBeep(v.status, v.ui);
}

void EndAnalyseMode(PickContext c) {
  DrawContext& v = c.draw;
  ReportState& r = c.report;
  // When the window is not shown, nothing happens, so a second call does no harm.
  if (!r.AnalyseWindowShown) return;
  PickState& p = v.picking;
  p.command = PickCommand::None;
  p.step = 0;
  v.ui.SetReportPointer(0);
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
  p.AnalyseIconInUse = false;
  r.AnalyseWindowShown = false;
  v.ui.HideReportWindow();
}

void copyReportToClipboard(PickContext c) {
  // This copies the text built by the last ShowReport.
  c.draw.ui.SetClipboardText(c.report.WindowText);
}

}  // namespace plenmar
