// Glyph-text layout from per-character glyph files.
#include "model/glyph_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/geometry_reader.h"
#include "model/model_context.h"
#include "platform/helper_maths.h"
#include "platform/line_reader.h"
#include "platform/numeric_text.h"
#include "text/status_line.h"

namespace plenmar {

namespace {

// The characters that have named glyphs, in the order of the names in the error-text table.
constexpr char kNamedGlyphs[] = {',', ';', '?', '"', ':', '.', '\'',
                                 '&', '!', '+', '-', '/', '*', '='};

// A glyph file; a read failure is reported and what was read before it is kept.
std::string ReadWhole(ModelContext& v, const std::string& path) {
  std::string content;
  // The error is shown but not passed on: the caller goes on with whatever the read left in
  // content.
  if (const int err = ReadWholeFile(path, content); err != 0) ShowFileError(v, err);
  return content;
}

// The status line is set and shown before the beep and the modal box, so the reason stays visible
// while the box waits.
void Fail(ModelContext& v, const std::string& status, const std::string& box, MessageIcon icon) {
  v.status.StatusText = status;
  ShowStatus(v.status, v.ui);
  ErrorBeep(v.status, v.ui);
  v.ui.ShowMessage(box, v.Messages[MessageId::Error], icon, MessageButtons::Ok);
}

// The folder in the installation directory whose name, without regard to case, is `name`.
std::string FindGlyphFolder(const std::string& install, const std::string& name) {
  std::error_code ec;
  // The error_code overload ends the loop quietly when the folder cannot be listed, which gives an
  // empty result.
  for (const auto& entry :
       std::filesystem::directory_iterator(install.empty() ? "." : install, ec)) {
    const std::string entryName = entry.path().filename().string();
    // Dotted names are taken as files and skipped. The name comes back as spelled on disk, so
    // "roman" finds a folder "ROMAN" and later paths use "ROMAN".
    if (entryName.find('.') == std::string::npos && EqualsNoCase(entryName, name)) return entryName;
  }
  return {};
}

void LayOut(ModelContext& v, ReadSink& s, const std::vector<std::string>& texts,
            const std::string& folder) {
  // Nothing in this program sets the character height or spacing; both stay 0.
  const double height = 0, spacing = 0;
  const double startX = v.cur.CurCoord[1], startY = v.cur.CurCoord[2];
  double x = startX, y = startY - height, lastWidth = 0;
  for (const std::string& text : texts) {
    for (char ch : text) {
      // This is checked before every character, so a refused write or Escape stops mid-line;
      // glyphs already read stay stored.
      if (v.store.AbortFlag) return;
      // A blank reads no file: it advances by the width of the previous glyph, not by a width of
      // its own.
      if (ch == ' ') {
        x += spacing + lastWidth;
        continue;
      }
      std::string name(1, ch);
      // Punctuation with a named glyph takes its file name from the geometry-error table at 17
      // plus its position in kNamedGlyphs: ',' uses text 17 and '=' uses text 30.
      for (size_t i = 0; i < sizeof kNamedGlyphs; ++i)
        if (ch == kNamedGlyphs[i]) name = v.GeometryErrorText(17 + static_cast<int>(i));
      const std::string dir = v.paths.InstallDirectory + folder;
      std::string file = PBREMOVE(dir + name + ".kvt", ' ');
      // For a name that sorts between "a" and "z", which covers each lowercase letter, a file
      // prefixed "L" wins when it exists: "a" tries "La.kvt" before "a.kvt".
      if (name >= "a" && name <= "z") {
        const std::string lower = PBREMOVE(dir + "L" + name + ".kvt", ' ');
        if (PBEXIST(lower)) file = lower;
      }
      // A missing glyph is reported and skipped, moving on by the previous width, so one absent
      // file does not end the line.
      if (!PBEXIST(file)) {
        const std::string text =
            v.Messages[MessageId::FileOpening] + name + v.Messages[MessageId::NotFound];
        v.status.StatusText = text;
        ShowStatus(v.status, v.ui);
        v.ui.ShowMessage(text, v.Messages[MessageId::Error], MessageIcon::Information,
                         MessageButtons::Ok);
        x += spacing + lastWidth;
        continue;
      }
      GlyphPlacement glyph{height, x, y, 0};
      // maxX comes back as the widest unscaled x the glyph reached, so the advance is maxX times
      // height: 0.8 at height 2 gives 1.6.
      ReadGlyphFile(v, s, glyph, ReadWhole(v, file));
      lastWidth = glyph.maxX * height;
      x += spacing + lastWidth;
    }
    x = startX;
    y -= 1.5 * height;
  }
}

}  // namespace

ReadOutcome ReadGlyphText(ModelContext& v, ReadSink& s, const std::string& path) {
  // The search runs on an uppercased copy so that "font:" matches too, while the folder and the
  // text are cut from the path as given.
  const std::string upper = ToUpper(path);
  const size_t font = upper.find("FONT:");
  if (font != std::string::npos) {
    const std::string rest = path.substr(font + 5);
    const size_t slash = rest.find('/');
    if (slash == std::string::npos) {
      Fail(v, v.Messages[MessageId::BadFilename], v.Messages[MessageId::BadFilename],
           MessageIcon::Critical);
      return ReadOutcome::Rejected;
    }
    const std::string folder = rest.substr(0, slash + 1);
    const std::string found = FindGlyphFolder(v.paths.InstallDirectory, rest.substr(0, slash));
    if (found.empty()) {
      Fail(v, v.Messages[MessageId::ChainNotFound],
           v.Messages[MessageId::ChainNotFound] + "! [" + v.paths.InstallDirectory + folder + "]",
           MessageIcon::Critical);
      return ReadOutcome::Rejected;
    }
    std::string text = rest.substr(slash + 1);
    // The last four characters, an extension such as ".DOC", are dropped: "Roman/HELLO.DOC" lays
    // out "HELLO" from folder "Roman/". A text shorter than four becomes empty.
    text.resize(text.size() >= 4 ? text.size() - 4 : 0);
    LayOut(v, s, {text}, found + "/");
    return ReadOutcome::Read;
  }
  std::vector<std::string> lines;
  std::string content = ReadWhole(v, path);
  std::string_view rest = content;
  // This splits on newlines and drops a trailing carriage return. A last line without a newline is
  // kept, and an empty file lays out nothing.
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  LayOut(v, s, lines, "text/");
  return ReadOutcome::Read;
}

void ApplyGlyphPlacement(ModelContext& v, GlyphPlacement& g, bool isPoint, bool isCircle,
                         bool isDimension) {
  // A dimension is left as read; a circle gets only the pen, with no layer, scale or offset.
  if (isDimension) return;
  CurrentElement& cur = v.cur;
  cur.CurPen = v.layers.ActiveLayerColour;
  if (isCircle) return;
  auto& c = cur.CurCoord;
  if (isPoint) {
    // maxX is taken before scaling, so it stays in the glyph's own units.
    g.maxX = std::max(g.maxX, c[1]);
    c[1] = c[1] * g.height + g.x;
    c[2] = c[2] * g.height + g.y;
    c[3] *= g.height;
    return;
  }
  cur.CurLayer = v.layers.ActiveLayer;
  if (cur.CurKind == kArc) {
    const double r = c[4];
    g.maxX = std::max(
        {g.maxX, c[1] + r * std::cos(PBDEGTORAD(c[5])), c[1] + r * std::cos(PBDEGTORAD(c[6]))});
    if (c[6] > 360.1) g.maxX = std::max(g.maxX, c[1] + r);
    c[1] = c[1] * g.height + g.x;
    c[2] = c[2] * g.height + g.y;
    c[3] *= g.height;
    c[4] *= g.height;
    return;
  }
  // For a line, slots 1 and 4 are its x values and 2 and 5 its y values; all six slots are scaled,
  // but only those four are offset.
  g.maxX = std::max({g.maxX, c[1], c[4]});
  for (size_t i = 1; i <= 6; ++i) c[i] *= g.height;
  c[1] += g.x;
  c[4] += g.x;
  c[2] += g.y;
  c[5] += g.y;
}

}  // namespace plenmar
