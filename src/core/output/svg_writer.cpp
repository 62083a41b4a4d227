// SVG written as plain text.
#include "output/svg_writer.h"

#include <charconv>
#include <cmath>

#include "output/drawing_export.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"

namespace plenmar {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Put holds output until the buffer reaches 64 KiB.
constexpr size_t kFlushAt = 1 << 16;
// Multiplied by pixel_ to give the cross's half-size in drawing units.
constexpr double kCrossPixels = 4;  // the half-size of the screen's point cross

// The shortest text that reads back as the same number.
std::string N(double value) {
  // Non-finite values are written as 0 so that the attribute stays a number. Zero is written as
  // "0" so that negative zero never prints a sign.
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string Hex(Colour c) {
  // The colour's low byte is red, so 0x0000FF is written as #ff0000.
  return FormatC("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

// Escapes the four XML specials and replaces control bytes other than tab, newline included, with
// a fixed replacement sequence. Every other byte is converted from Windows-1252 to UTF-8 on its
// own.
std::string SvgText(const std::string& cp1252) {
  std::string out;
  for (unsigned char c : cp1252) {
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      default:
        break;
    }
    if (c < 0x20 && c != '\t') {
      out += "\xEF\xBF\xBD";
      continue;
    }
    out += Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
  }
  return out;
}

SvgWriter::SvgWriter(ReplacingFile& out, int width, int height, const ViewBox& box)
    : out_(out), pixel_(width > 0 ? (box.maxX - box.minX) / width : 1) {
  Put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  // The viewBox starts at -maxY because the group below flips y. Drawing y maxY therefore comes
  // out at the top.
  Put("<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\"" +
      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" +
      N(box.minX) + " " + N(-box.maxY) + " " + N(box.maxX - box.minX) + " " +
      N(box.maxY - box.minY) + "\">\n");
  // The white background sits outside the flipping group, in the same flipped coordinates as the
  // viewBox.
  Put("<rect x=\"" + N(box.minX) + "\" y=\"" + N(-box.maxY) + "\" width=\"" +
      N(box.maxX - box.minX) + "\" height=\"" + N(box.maxY - box.minY) + "\" fill=\"#ffffff\"/>\n");
  Put("<g transform=\"scale(1,-1)\" fill=\"none\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\">\n");
}

// Writes only once the buffer is full; Finish writes whatever remains.
void SvgWriter::Put(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() < kFlushAt) return;
  out_.Write(buffer_);
  buffer_.clear();
}

// A hidden layer is still written, but with display:none.
void SvgWriter::BeginLayer(int layer, const std::string& name, bool hidden) {
  Put("<g id=\"layer-" + std::to_string(layer) +
      "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + SvgText(name) + "\"" +
      (hidden ? " style=\"display:none\"" : "") + ">\n");
}

void SvgWriter::EndLayer() {
  ClosePath();
  Put("</g>\n");
}

void SvgWriter::Finish() {
  Put("</g>\n</svg>\n");
  out_.Write(buffer_);
  buffer_.clear();
}

void SvgWriter::Run(const ExportPen& pen, double bandWidth) {
  // Consecutive primitives with the same pen and band width share one path element. Any change
  // closes the current path and starts another. A band width of 0 means an ordinary stroke.
  if (pathOpen_ && pen == pathPen_ && bandWidth == pathBand_) return;
  ClosePath();
  pathOpen_ = true;
  pathPen_ = pen;
  pathBand_ = bandWidth;
}

void SvgWriter::ClosePath() {
  if (!pathOpen_) return;
  pathOpen_ = false;
  std::string p = "<path stroke=\"" + Hex(pathPen_.colour) + "\"";
  // A band's width is already in drawing units. Otherwise the pen's pixels are scaled, so the
  // thick 3 at pixel_ 0.5 gives 1.5. Dash lengths are screen pixels scaled the same way.
  if (pathBand_ > 0) {
    p += " stroke-width=\"" + N(pathBand_) + "\"";
  } else {
    p += " stroke-width=\"" + N(pathPen_.pixels * pixel_) + "\"";
  }
  if (pathPen_.style == ExportLineStyle::Dotted)
    p += " stroke-dasharray=\"" + N(3 * pixel_) + "," + N(3 * pixel_) + "\"";
  if (pathPen_.style == ExportLineStyle::DashDot)
    p += " stroke-dasharray=\"" + N(9 * pixel_) + "," + N(6 * pixel_) + "," + N(3 * pixel_) + "," +
         N(6 * pixel_) + "\"";
  Put(p + " d=\"" + d_ + "\"/>\n");
  d_.clear();
}

void SvgWriter::Point(int, const ExportPen& pen, double x, double y, double) {
  Run(pen, 0);
  const double m = kCrossPixels * pixel_;
  // Z is dropped here, as it is for every other primitive: the SVG is flat.
  d_ += "M" + N(x - m) + " " + N(y) + "H" + N(x + m) + "M" + N(x) + " " + N(y - m) + "V" + N(y + m);
}

void SvgWriter::Line(int, const ExportPen& pen, double x1, double y1, double, double x2, double y2,
                     double) {
  Run(pen, 0);
  d_ += "M" + N(x1) + " " + N(y1) + "L" + N(x2) + " " + N(y2);
}

void SvgWriter::ArcPath(double cx, double cy, double r, double start, double end) {
  auto at = [&](double deg) {
    return N(cx + r * std::cos(deg * kPi / 180)) + " " + N(cy + r * std::sin(deg * kPi / 180));
  };
  const std::string radii = "A" + N(r) + " " + N(r) + " 0 ";
  // A full circle is drawn as two half arcs, because an arc that ends where it starts draws
  // nothing.
  if (end - start >= 360) {
    d_ += "M" + at(start) + radii + "1 1 " + at(start + 180) + radii + "1 1 " + at(start);
    return;
  }
  // The large-arc flag is set past 180 degrees: 0 to 270 gives 1. A sweep of 1 runs toward
  // increasing angle, which is counter-clockwise under the group's flip.
  d_ += "M" + at(start) + radii + (end - start > 180 ? "1" : "0") + " 1 " + at(end);
}

void SvgWriter::Arc(int, const ExportPen& pen, double cx, double cy, double, double radius,
                    double startDeg, double endDeg) {
  Run(pen, 0);
  ArcPath(cx, cy, radius, startDeg, endDeg);
}

void SvgWriter::Band(int, const ExportPen& pen, double x1, double y1, double x2, double y2, double,
                     double width) {
  // Each different band width gets its own path, since the width is the path's stroke width.
  Run(pen, std::fabs(width));
  d_ += "M" + N(x1) + " " + N(y1) + "L" + N(x2) + " " + N(y2);
}

void SvgWriter::BandArc(int, const ExportPen& pen, double cx, double cy, double radius,
                        double startDeg, double endDeg, double width) {
  Run(pen, std::fabs(width));
  ArcPath(cx, cy, radius, startDeg, endDeg);
}

void SvgWriter::Text(int, const ExportPen& pen, const ExportText& t) {
  // Closes any open path so the text is painted after the strokes that came before it.
  ClosePath();
  // scale(1,-1) undoes the group's flip so the glyphs stand upright. In that frame y runs down, so
  // the counter-clockwise angle is negated.
  std::string transform = "translate(" + N(t.x) + "," + N(t.y) + ") scale(1,-1)";
  if (t.angle != 0) transform += " rotate(" + N(-t.angle) + ")";
  if (t.widthFactor != 1) transform += " scale(" + N(t.widthFactor) + ",1)";
  // A centred text's anchor is the middle of its capitals.
  const double baseline = t.centred ? t.em * kCapHeightPerEm / 2 : 0;
  Put("<text x=\"0\" y=\"" + N(baseline) + "\" transform=\"" + transform + "\" font-family=\"" +
      SvgText(t.face) + "\" font-size=\"" + N(t.em) + "\" fill=\"" + Hex(pen.colour) +
      "\" stroke=\"none\"" + (t.centred ? " text-anchor=\"middle\"" : "") +
      " xml:space=\"preserve\">" + SvgText(t.text) + "</text>\n");
}

// Each dimension becomes a group named by its number, and this writer always takes the parts.
DimensionTake SvgWriter::BeginDimension(int, int32_t number) {
  ClosePath();
  Put("<g id=\"dimension-" + std::to_string(number) + "\">\n");
  return DimensionTake::Parts;
}

void SvgWriter::EndDimension() {
  ClosePath();
  Put("</g>\n");
}

}  // namespace plenmar
