// The per-element dispatcher: pen colour, line style and the primitives of each kind.
#include <cmath>
#include <string>

#include "platform/helper_maths.h"
#include "view/draw_context.h"
#include "view/line_style.h"
#include "view/painter.h"
#include "view/redraw.h"
#include "view/surface_sink.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr char kTextCut = '\xAC';  // a text is drawn only up to this character
// A hand whose chain tag equals this value is drawn as a band in the background colour, and the
// tag is then cleared on the current element (see Hand).
constexpr int16_t kBackgroundBandTag = 32765;

// Outlines a band of half width |r| between (c[1], c[2]) and (c[4], c[5]): a clockwise cap of
// radius -|r| at each end when r is not zero, then two sides offset |r| either side of phi. With
// phi = 0 and r = 2 the sides are offset by (0, -2) and (0, 2).
void HandOutline(PaintSink& sink, const std::array<double, 7>& c, double r, double z,
                 Colour colour) {
  const double phi = PBRADTODEG(PBANG(c[4] - c[1], c[5] - c[2]));
  const double ar = std::fabs(r);
  if (r != 0) {
    sink.Arc(c[1], c[2], z, phi - 90, phi + 90, -ar, colour);
    sink.Arc(c[4], c[5], z, phi + 90, phi - 90, -ar, colour);
  }
  for (double side : {phi - 90, phi + 90}) {
    const double ox = ar * std::cos(PBDEGTORAD(side)), oy = ar * std::sin(PBDEGTORAD(side));
    sink.Line(c[1] + ox, c[2] + oy, z, c[4] + ox, c[5] + oy, z, colour);
  }
}

// Fills a band only on an untilted view, with r not negative and no open tool; otherwise it draws
// just the outline, and only when ShowOutline is set.
void Hand(RenderState& rs, CurrentElement& cur, PaintSink& sink) {
  const std::array<double, 7> c = cur.CurCoord;
  const bool endpoints = rs.draw.EndpointsVisible;
  // Cleared while the hand is drawn and restored at the end; the hand marks its own ends below,
  // with background points.
  rs.draw.EndpointsVisible = false;
  // A positive chain tag makes the half width positive: with c[6] = -3, tag 5 fills a band of 3,
  // but tag 0 draws only an outline.
  const double r = cur.CurChainTag > 0 ? std::fabs(c[6]) : c[6];
  const double z = c[3];
  if (rs.view.angleY != 0 || r < 0 || rs.draw.OpenTool) {
    if (rs.draw.ShowOutline) HandOutline(sink, c, r, z, rs.draw.PenColour);
  } else {
    Colour colour = rs.draw.PenColour;
    if (cur.CurChainTag == kBackgroundBandTag) {
      cur.CurChainTag = 0;
      colour = rs.colours.background();
    }
    sink.Band(c[1], c[2], c[4], c[5], z, r, colour);
    if (rs.draw.ShowOutline) HandOutline(sink, c, r, z, 0);
    if (c[6] > 0 && endpoints) {
      sink.Point(c[1], c[2], z, rs.colours.background());
      sink.Point(c[4], c[5], z, rs.colours.background());
    }
  }
  rs.draw.EndpointsVisible = endpoints;
}

// Outlines a banded arc about (c[1], c[2]) from angle c[5] to c[6], with radius c[4] and half
// width c[3], at z = 0: a half-circle cap on each end, turned by r's sign, then the edges at r +
// half and r - half.
void HandArcOutline(PaintSink& sink, const std::array<double, 7>& c, Colour colour) {
  const double z = 0;
  const double a = c[5], b = c[6], half = c[3], r = c[4];
  if (half != 0) {
    const double ax = c[1] + std::cos(PBDEGTORAD(a)) * std::fabs(r);
    const double ay = c[2] + std::sin(PBDEGTORAD(a)) * std::fabs(r);
    if (r > 0) {
      sink.Arc(ax, ay, z, a + 180, a, half, colour);
    } else {
      sink.Arc(ax, ay, z, a, a + 180, half, colour);
    }
    const double bx = c[1] + std::cos(PBDEGTORAD(b)) * std::fabs(r);
    const double by = c[2] + std::sin(PBDEGTORAD(b)) * std::fabs(r);
    if (r > 0) {
      sink.Arc(bx, by, z, b, b + 180, half, colour);
    } else {
      sink.Arc(bx, by, z, b + 180, b, half, colour);
    }
  }
  auto sign = [](double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); };
  // An edge whose sign differs from r's would cross the centre and is skipped: r = 1 with half = 2
  // draws the edge at 3 and leaves out -1.
  for (double edge : {r + half, r - half}) {
    if (sign(edge) != sign(r)) continue;
    sink.Arc(c[1], c[2], z, a, b, edge, colour);
  }
}

void HandArc(RenderState& rs, const CurrentElement& cur, PaintSink& sink) {
  const std::array<double, 7> c = cur.CurCoord;
  const bool endpoints = rs.draw.EndpointsVisible;
  rs.draw.EndpointsVisible = false;
  if (rs.view.angleY != 0 || rs.draw.OpenTool) {
    if (rs.draw.ShowOutline) HandArcOutline(sink, c, rs.draw.PenColour);
  } else {
    sink.BandArc(c[1], c[2], c[5], c[6], c[4], c[3], rs.draw.PenColour);
    if (rs.draw.ShowOutline) HandArcOutline(sink, c, 0);
  }
  rs.draw.EndpointsVisible = endpoints;
}

void Text(const RenderState& rs, const CurrentElement& cur, PaintSink& sink, Colour colour) {
  const auto& c = cur.CurCoord;
  const size_t cut = cur.CurText.find(kTextCut);
  if (cut == std::string::npos) {
    sink.Text(c[1], c[2], c[3], cur.CurText, rs.fonts.ScaleDimensions, colour);
  } else {
    // A cut text is a dimension's: sized in drawing units as dimensions are.
    sink.Text(c[1], c[2], c[3], cur.CurText.substr(0, cut), true, colour);
  }
}

void ReportUnknownKind(ModelContext& v, int kind) {
  // One box per pass for each unknown kind: a file of bad kinds is one fault, not many.
  const std::string number = (kind >= 0 ? " " : "") + std::to_string(kind);
  const std::string text =
      v.Messages[MessageId::ErrorType] + number + v.Messages[MessageId::Unknown];
  if (!FirstBoxOfPass(v.boxes, v.Messages[MessageId::TypeError], text)) return;
  v.ui.Beep(-1);
  v.ui.ShowMessage(text, v.Messages[MessageId::TypeError], MessageIcon::Exclamation,
                   MessageButtons::Ok);
}

}  // namespace

Colour penColour(const RenderState& r, int activeLayerColour, int& code) {
  Colour colour = PenCodeColour(r.colours, code, activeLayerColour);
  // Raises the code, wrapping past 18 to 0, while its colour equals the background. The guard
  // stops after 64 tries in case every code matches.
  for (int guard = 0; colour == r.colours.background() && guard < 64; ++guard) {
    ++code;
    if (code > 18) code = 0;
    colour = PenCodeColour(r.colours, code, activeLayerColour);
  }
  if (r.view.printing && code == 15) {
    code = 0;
    colour = PenCodeColour(r.colours, code, activeLayerColour);
  }
  return colour;
}

void paintElement(RenderState& rs, CurrentElement& cur, int& penCode, PaintSink& sink,
                  const PaintOptions& options) {
  // The raised code is written back through penCode. The pen colour is kept in rs.draw, where Hand
  // and HandArc read it.
  rs.draw.PenColour = penColour(rs, options.activeLayerColour, penCode);
  sink.Style(lineStyleOf(rs.draw, cur.CurExtra));
  const auto& c = cur.CurCoord;
  const Colour colour = rs.draw.PenColour;
  switch (cur.CurKind) {
    case kPoint:
    case kDimPoint:
      sink.Point(c[1], c[2], c[3], colour);
      break;
    case kLine:
      sink.Line(c[1], c[2], c[3], c[4], c[5], c[6], colour);
      break;
    case kArc:
      sink.Arc(c[1], c[2], c[3], c[5], c[6], c[4], colour);
      break;
    case kHand:
      Hand(rs, cur, sink);
      break;
    case kHandArc:
      HandArc(rs, cur, sink);
      break;
    case kDimension:
    case kDimension6:
      sink.Dimension(cur, cur.CurCoord, penCode);
      break;
    case kHatch:
      sink.HatchLine(c[1], c[2], c[3], c[4], c[5], c[6], colour);
      break;
    case kText:
      if (!rs.view.rotated()) Text(rs, cur, sink, colour);
      break;
    default:
      // Placeholders, zero-radius arcs and kinds -10 to -18 draw nothing and raise no message; any
      // other unknown kind is reported only when options.say is set.
      if (cur.CurKind == kPlaceholder || cur.CurKind == kZeroRadiusArc ||
          (cur.CurKind <= -10 && cur.CurKind >= -18))
        break;
      if (options.say) ReportUnknownKind(*options.say, cur.CurKind);
      break;
  }
}

void drawElement(DrawContext& v, Surface& s, int& penCode) {
  // An element on a hidden layer returns before the paint options or the sink are made.
  if (LayerHidden(v.layers, v.cur.CurLayer)) return;
  const PaintOptions options = windowPaint(v);
  SurfaceSink sink(v, s, options);
  paintElement(v, v.cur, penCode, sink, options);
}

void drawHighlighted(DrawContext& v, Surface& s) {
  // The view size is read from the surface first. The highlight pen goes through a local code,
  // which drawElement may raise. removeHighlights calls this under the not-xor pen, so drawing it
  // again takes the mark away.
  readViewSize(v.view, s);
  int code = kPenHighlight;
  drawElement(v, s, code);
}

}  // namespace plenmar
