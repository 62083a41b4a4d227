// Save View As's formats and names.
#include "output/view_formats.h"

#include <algorithm>
#include <cctype>

#include "output/metafile_writer.h"
#include "platform/atomic_file.h"
#include "text/message_text.h"
#include "view/draw_context.h"

namespace plenmar {

const std::vector<ViewFormatInfo>& ViewFormats() {
  static const std::vector<ViewFormatInfo> formats = {
      {ViewFormat::Png, "png", MessageId::PngFilter},
      {ViewFormat::Bmp, "bmp", MessageId::BmpFilter},
      {ViewFormat::Emf, "emf", MessageId::EmfFilter},
      {ViewFormat::Pdf, "pdf", MessageId::PdfDocumentFilter},
      {ViewFormat::Svg, "svg", MessageId::SvgFilter},
  };
  return formats;
}

namespace {

const ViewFormatInfo& InfoOf(ViewFormat format) {
  for (const ViewFormatInfo& f : ViewFormats())
    if (f.format == format) return f;
  return ViewFormats().front();
}

}  // namespace

// Only a dot after the last slash starts an extension, so "dir.v2/plan" has none; "plan." gives an
// empty extension, which matches no format.
std::optional<ViewFormat> ViewFormatOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  // The cast through unsigned char keeps tolower's argument in range for bytes above 127.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const ViewFormatInfo& f : ViewFormats())
    if (extension == f.extension) return f.format;
  return std::nullopt;
}

std::string ViewPathFor(const std::string& chosen, ViewFormat format) {
  // The path's own extension wins over the chosen format: with Pdf chosen, "plan.SVG" stays as it
  // is, while "plan.txt" becomes "plan.txt.pdf".
  if (ViewFormatOfPath(chosen)) return chosen;
  return chosen + "." + InfoOf(format).extension;
}

std::string OfferedViewPath(const std::string& drawingPath, const std::string& fallbackFolder) {
  if (drawingPath.empty()) return fallbackFolder + "/drawing.png";
  const size_t slash = drawingPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : drawingPath.substr(0, slash);
  std::string name = drawingPath.substr(slash == std::string::npos ? 0 : slash + 1);
  // A dot at position 0 is kept, so ".hidden" gives ".hidden.png" rather than ".png";
  // "/d/plan.dwg" gives "/d/plan.png", and "plan" with no slash gives "./plan.png".
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return folder + "/" + name + ".png";
}

std::string offeredViewPath(const DrawContext& v, const std::string& fallbackFolder) {
  return OfferedViewPath(v.files.PendingOpenPath, fallbackFolder);
}

std::string SavedViewText(const MessageTable& m, const std::string& path, bool written,
                          int writeError) {
  // A successful write is reported even when an error number is also passed.
  if (written) return FillMessage(m, MessageId::Saved, {path});
  if (writeError != 0) return WriteFailureText(m, path, writeError);
  return FillMessage(m, MessageId::CouldNotWrite, {path});
}

bool WriteViewMetafile(DrawContext& v, const std::string& path) {
  const std::optional<WindowPicture> picture = v.ui.GrabDrawWindow();
  // With no picture of the window, nothing is written and any existing file is left as it was.
  if (!picture) return false;
  const std::optional<std::string> bytes = BuildCaptureMetafile(*picture);
  // The write is attempted only when the metafile bytes could be built.
  return bytes && WriteFileReplacing(path, *bytes);
}

}  // namespace plenmar
