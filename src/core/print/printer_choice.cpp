// The printer dialog's logic, apart from its widgets.
#include "print/printer_choice.h"

#include <algorithm>
#include <cmath>

#include "model/number_entry.h"
#include "platform/c_locale.h"
#include "platform/numeric_text.h"
#include "print/print_context.h"
#include "settings/options.h"
#include "text/message_text.h"
#include "view/highlights.h"

namespace plenmar {

namespace {

constexpr const char* kSection = "Printers";

// An empty name always gives -1, so an empty stored or default name never matches anything;
// otherwise the first matching entry counts.
int PositionOf(const std::vector<std::string>& list, const std::string& name) {
  if (name.empty()) return -1;
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Text that does not read as a number counts as 0, which CopiesLostFocus raises to 1 and
// SpinCopies steps from.
double CopiesValue(const std::string& text) {
  return Num(text).value_or(0);
}

}  // namespace

void PrinterDialogLoad(PrintContext& v, PrinterPlatform& platform) {
  PrinterDialogState& d = v.print.dialog;
  d.loaded = true;
  d.printers = platform.InstalledPrinters();
  const int count = static_cast<int>(d.printers.size());
  const std::string storedName = v.user.Read(kUserApp, kSection, "PrinterName");
  // A stored position that is no strict number leaves storedPosition empty, so it drops out of the
  // choice below.
  std::optional<int32_t> storedPosition;
  if (auto n = StrictNumber(v.user.Read(kUserApp, kSection, "PrinterInUse")))
    storedPosition = ToInt32(*n);

  // Each fallback runs only while the selection is still -1. For example, if the stored name is no
  // longer installed and the stored position is 2 with 5 printers listed, entry 2 is chosen.
  d.selected = PositionOf(d.printers, storedName);
  if (d.selected < 0 && storedPosition && *storedPosition >= 0 && *storedPosition < count)
    d.selected = *storedPosition;
  if (d.selected < 0) d.selected = PositionOf(d.printers, platform.DefaultPrinter());
  if (d.selected < 0) d.selected = PositionOf(d.printers, platform.PdfPrinterName());
  // The first entry is the last resort, and an empty list leaves the selection at -1.
  if (d.selected < 0 && count > 0) d.selected = 0;
  // The copies box shows the program's Copies only when either printer key was stored; otherwise
  // it keeps its current text.
  if (storedPosition || !storedName.empty()) d.copies = std::to_string(v.print.Copies);

  // Any non-zero stored number means portrait; OK stores "-1" for portrait and "0" for landscape.
  if (auto n = StrictNumber(v.user.Read(kUserApp, kSection, "PrinterOrinetation")))
    d.portrait = *n != 0;
  LoadPrintArea(v);
}

void LoadPrintArea(PrintContext& v) {
  PrintAreaChoice& a = v.print.area;
  // The area is taken only for a stored number from 0 to 2, and the scale only within (0,
  // kMaxPrintScale]; anything else keeps the current choice.
  if (auto n = StrictNumber(v.user.Read(kUserApp, kViewerSection, kPrintAreaKey));
      n && *n >= 0 && *n <= 2)
    a.area = static_cast<PrintArea>(static_cast<int>(*n));
  if (auto n = StrictNumber(v.user.Read(kUserApp, kViewerSection, kPrintScaleKey));
      n && *n > 0 && *n <= kMaxPrintScale)
    a.scale = *n;
  v.print.dialog.area = a;
  // The scale is shown with "%.6g", so 250 reads "250" and 1/3 reads "0.333333".
  v.print.dialog.scaleText = FormatC("%.6g", a.scale);
}

void PrinterDialogActivate(PrintContext& v) {
  v.print.DialogAnswer = kAnswerNo;
}

void PrinterDialogOk(PrintContext& v, Surface& screen) {
  PrinterDialogState& d = v.print.dialog;
  // This context is what EvaluateNumber reports through, and its callback clears the highlights on
  // `screen`.
  const NumberEntryContext ctx{
      v.ui, v.status, v.Messages, v.GeometryErrorText, v.AnalyseValues, [&v, &screen] {
        removeHighlights(v, screen);
      }};
  // The scale is checked first: a wrong one keeps the dialog open with nothing changed.
  if (d.area.area == PrintArea::Scale) {
    const std::optional<double> n = TypedNumber(d.scaleText);
    // !(*n > 0) also rejects a NaN. The early return leaves DialogAnswer as Activate set it, so
    // the showing still counts as a cancel.
    if (!n || !(*n > 0) || *n > kMaxPrintScale) {
      v.ui.ShowMessage(FillMessage(v.Messages, MessageId::PrintScaleInvalid,
                                   {d.scaleText, std::to_string(std::lround(kMaxPrintScale))}),
                       v.Messages[MessageId::PrintScaleTitle], MessageIcon::Exclamation,
                       MessageButtons::Ok);
      return;
    }
    d.area.scale = *n;
  }
  std::string text = d.copies;
  // The copies text is evaluated and rounded, then clamped to 1..99: 2.6 gives 3, 150 gives 99,
  // and a non-finite result keeps 1. The box then shows the clamped value.
  const double value = EvaluateNumber(ctx, text);
  int copies = 1;
  if (std::isfinite(value)) copies = static_cast<int>(std::clamp(std::nearbyint(value), 1.0, 99.0));
  d.copies = std::to_string(copies);

  // With no valid selection, the program's printer, its copies and the stored printer keys stay as
  // they were, but the orientation and the print area are still stored.
  const bool listed = d.selected >= 0 && d.selected < static_cast<int>(d.printers.size());
  if (listed) {
    v.print.PrinterName = d.printers[static_cast<size_t>(d.selected)];
    v.print.Copies = copies;
    // Both the position and the name are stored; PrinterDialogLoad tries the name first and the
    // position only when the name is not listed.
    v.user.Write(kUserApp, kSection, "PrinterInUse", std::to_string(d.selected));
    v.user.Write(kUserApp, kSection, "PrinterName", v.print.PrinterName);
  }
  v.user.Write(kUserApp, kSection, "PrinterOrinetation", d.portrait ? "-1" : "0");
  v.print.area = d.area;
  v.user.Write(kUserApp, kViewerSection, kPrintAreaKey,
               std::to_string(static_cast<int>(d.area.area)));
  v.user.Write(kUserApp, kViewerSection, kPrintScaleKey, FormatC("%.6g", d.area.scale));
  v.gate.LetEventsIn();
  v.print.DialogAnswer = kAnswerYes;
}

void PrinterDialogCancel(PrintContext& v) {
  v.print.DialogAnswer = kAnswerNo;
}

void CopiesLostFocus(PrinterDialogState& d) {
  const double value = CopiesValue(d.copies);
  // Only out-of-range values are rewritten: non-numeric text gives "1", 150 gives "99", and "2.5"
  // stays as typed.
  if (value < 1) d.copies = std::to_string(1);
  if (value > kMaxCopies) d.copies = std::to_string(kMaxCopies);
}

void SpinCopies(PrinterDialogState& d, bool up) {
  double value = CopiesValue(d.copies) + (up ? 1 : -1);
  // The spin wraps around: "1" going down becomes 99, "99" going up becomes 1, and non-numeric
  // text going up becomes 1.
  if (value < 1) value = kMaxCopies;
  if (value > kMaxCopies) value = 1;
  d.copies = FormatDouble(value);
}

std::string CurrentPrinterName(const PrintContext& v, PrinterPlatform& platform) {
  const std::vector<std::string> list = platform.InstalledPrinters();
  // The candidates are tried in order. An empty PrinterName or default never matches, because
  // PositionOf rejects empty names.
  for (const std::string& name :
       {v.print.PrinterName, platform.DefaultPrinter(), platform.PdfPrinterName()})
    if (PositionOf(list, name) >= 0) return name;
  return list.empty() ? std::string() : list.front();
}

bool printerDialogAccepted(const PrintContext& v) {
  return v.print.DialogAnswer == kAnswerYes;
}

Printer* previewPrinter(PrintContext& v, PrinterPlatform& platform) {
  // Loading the dialog first gives an unopened dialog its stored orientation and print area before
  // they are used below.
  if (!v.print.dialog.loaded) PrinterDialogLoad(v, platform);
  Printer* chosen = platform.Find(CurrentPrinterName(v, platform));
  if (chosen == nullptr) {
    v.ui.ShowMessage(v.Messages[MessageId::NoPrinter],
                     TitleOfCaption(v.Messages[MessageId::MenuPrintPreview]),
                     MessageIcon::Exclamation, MessageButtons::Ok);
    return nullptr;
  }
  chosen->SetOrientation(v.print.dialog.portrait ? kPortrait : kLandscape);
  return chosen;
}

std::string previewHeading(const PrintContext& v, const std::string& deviceName) {
  const MessageId areas[] = {MessageId::PreviewOfWindow, MessageId::PreviewOfWholeDrawing,
                             MessageId::PreviewAtScale};
  // The array is indexed by the enum's value, so its order must stay Window, WholeDrawing, Scale.
  return FillMessage(v.Messages, areas[static_cast<int>(v.print.area.area)],
                     {deviceName, v.print.dialog.scaleText});
}

}  // namespace plenmar
