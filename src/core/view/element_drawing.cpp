// The per-element dispatcher: pen colour, line style and the routine for each kind.
#include <cmath>
#include <string>

#include "platform/helper_maths.h"
#include "view/annotations.h"
#include "view/draw_context.h"
#include "view/primitives.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr char kTextCut = '\xAC';  // the character with code 172
constexpr int16_t kBackgroundBandTag = 32765;

void ApplyLineStyle(DrawContext& v, Surface& s) {
  if (!v.draw.LineStyle) return;
  const double extra = v.cur.CurExtra;
  const bool printing = v.view.printing;
  const int normal = printing ? v.draw.PrintLineWidth : 1;
  if (extra == kStyleDotted) {
    s.SetDrawStyle(DrawStyle::Dot);
    s.SetDrawWidth(1);
  } else if (extra == kStyleDashDot) {
    s.SetDrawStyle(DrawStyle::DashDot);
    s.SetDrawWidth(1);
  } else if (extra == kStyleThick) {
    s.SetDrawStyle(DrawStyle::Solid);
    s.SetDrawWidth(printing ? 3 * v.draw.PrintLineWidth : 3);
  } else {
    // Back to the plain width too, or a thick element would thicken every later one.
    s.SetDrawStyle(DrawStyle::Solid);
    s.SetDrawWidth(normal);
  }
}

int BandWidth(DrawContext& v, Surface& s, double halfWidth) {
  double width = std::nearbyint(halfWidth * 2 * v.view.cur().scale);
  if (!(width >= 1)) width = 1;
  if (v.view.printing)
    width = std::nearbyint(width / ((s.TwipsPerPixelX() + s.TwipsPerPixelY()) / 2));
  if (width > 32767) width = 32767;
  return static_cast<int>(width);
}

void HandOutline(DrawContext& v, Surface& s, const std::array<double, 7>& c, double r, double z,
                 Colour colour) {
  const double phi = PBRADTODEG(PBANG(c[4] - c[1], c[5] - c[2]));
  const double ar = std::fabs(r);
  Colour col = colour;
  if (r != 0) {
    drawArc(v, s, c[1], c[2], z, phi - 90, phi + 90, -ar, col);
    col = colour;
    drawArc(v, s, c[4], c[5], z, phi + 90, phi - 90, -ar, col);
  }
  for (double side : {phi - 90, phi + 90}) {
    const double ox = ar * std::cos(PBDEGTORAD(side)), oy = ar * std::sin(PBDEGTORAD(side));
    col = colour;
    drawLine(v, s, c[1] + ox, c[2] + oy, c[4] + ox, c[5] + oy, z, z, col);
  }
}

void DrawHand(DrawContext& v, Surface& s) {
  const std::array<double, 7> c = v.cur.CurCoord;
  const bool endpoints = v.draw.EndpointsVisible;
  v.draw.EndpointsVisible = false;
  const double r = v.cur.CurChainTag > 0 ? std::fabs(c[6]) : c[6];
  const double z = c[3];
  if (v.view.angleY != 0 || r < 0 || v.draw.OpenTool) {
    if (v.draw.ShowOutline) HandOutline(v, s, c, r, z, v.draw.PenColour);
  } else {
    s.SetDrawWidth(BandWidth(v, s, r));
    Colour colour = v.draw.PenColour;
    if (v.cur.CurChainTag == kBackgroundBandTag) {
      v.cur.CurChainTag = 0;
      colour = v.colours.background();
    }
    drawLine(v, s, c[1], c[2], c[4], c[5], z, z, colour);
    s.SetDrawWidth(v.view.printing ? v.draw.PrintLineWidth : 1);
    if (v.draw.ShowOutline) HandOutline(v, s, c, r, z, 0);
    if (c[6] > 0 && endpoints) {
      Colour back = v.colours.background();
      pointMarker(v, s, c[1], c[2], z, back);
      back = v.colours.background();
      pointMarker(v, s, c[4], c[5], z, back);
    }
  }
  v.draw.EndpointsVisible = endpoints;
}

void HandArcOutline(DrawContext& v, Surface& s, const std::array<double, 7>& c, Colour colour) {
  const double z = 0;
  const double a = c[5], b = c[6], half = c[3], r = c[4];
  Colour col = colour;
  if (half != 0) {
    const double ax = c[1] + std::cos(PBDEGTORAD(a)) * std::fabs(r);
    const double ay = c[2] + std::sin(PBDEGTORAD(a)) * std::fabs(r);
    if (r > 0) {
      drawArc(v, s, ax, ay, z, a + 180, a, half, col);
    } else {
      drawArc(v, s, ax, ay, z, a, a + 180, half, col);
    }
    const double bx = c[1] + std::cos(PBDEGTORAD(b)) * std::fabs(r);
    const double by = c[2] + std::sin(PBDEGTORAD(b)) * std::fabs(r);
    col = colour;
    if (r > 0) {
      drawArc(v, s, bx, by, z, b, b + 180, half, col);
    } else {
      drawArc(v, s, bx, by, z, b + 180, b, half, col);
    }
  }
  auto sign = [](double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); };
  for (double edge : {r + half, r - half}) {
    if (sign(edge) != sign(r)) continue;
    col = colour;
    drawArc(v, s, c[1], c[2], z, a, b, edge, col);
  }
}

void DrawHandArc(DrawContext& v, Surface& s) {
  const std::array<double, 7> c = v.cur.CurCoord;
  const bool endpoints = v.draw.EndpointsVisible;
  v.draw.EndpointsVisible = false;
  if (v.view.angleY != 0 || v.draw.OpenTool) {
    if (v.draw.ShowOutline) HandArcOutline(v, s, c, v.draw.PenColour);
  } else {
    s.SetDrawWidth(BandWidth(v, s, c[3]));
    Colour colour = v.draw.PenColour;
    if (c[4] != 0) drawArc(v, s, c[1], c[2], 0, c[5], c[6], c[4], colour);
    s.SetDrawWidth(v.view.printing ? v.draw.PrintLineWidth : 1);
    if (v.draw.ShowOutline) HandArcOutline(v, s, c, 0);
  }
  v.draw.EndpointsVisible = endpoints;
}

void ReportUnknownKind(DrawContext& v, int kind) {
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

Colour penColour(DrawContext& v, int& code) {
  Colour colour = PenCodeColour(v.colours, code, v.layers.ActiveLayerColour);
  for (int guard = 0; colour == v.colours.background() && guard < 64; ++guard) {
    ++code;
    if (code > 18) code = 0;
    colour = PenCodeColour(v.colours, code, v.layers.ActiveLayerColour);
  }
  if (v.view.printing && code == 15) {
    code = 0;
    colour = PenCodeColour(v.colours, code, v.layers.ActiveLayerColour);
  }
  return colour;
}

void drawElement(DrawContext& v, Surface& s, int& penCode) {
  CurrentElement& cur = v.cur;
  if (LayerHidden(v.layers, cur.CurLayer)) return;
  v.draw.PenColour = penColour(v, penCode);
  ApplyLineStyle(v, s);
  const auto& c = cur.CurCoord;
  Colour colour = v.draw.PenColour;
  switch (cur.CurKind) {
    case kPoint:
    case kDimPoint:
      pointMarker(v, s, c[1], c[2], c[3], colour);
      break;
    case kLine:
      drawLine(v, s, c[1], c[2], c[4], c[5], c[3], c[6], colour);
      break;
    case kArc:
      drawArc(v, s, c[1], c[2], c[3], c[5], c[6], c[4], colour);
      break;
    case kHand:
      DrawHand(v, s);
      break;
    case kHandArc:
      DrawHandArc(v, s);
      break;
    case kDimension:
    case kDimension6:
      s.SetDrawWidth(1);
      drawDimension(v, s, cur.CurCoord, penCode);
      if (v.view.printing) s.SetDrawWidth(v.draw.PrintLineWidth);
      break;
    case kHatch:
      if (v.view.printing) s.SetDrawWidth(1);
      drawLine(v, s, c[1], c[2], c[4], c[5], c[3], c[6], colour);
      if (v.view.printing) s.SetDrawWidth(v.draw.PrintLineWidth);
      break;
    case kText: {
      if (v.view.rotated()) break;
      const size_t cut = cur.CurText.find(kTextCut);
      if (cut == std::string::npos) {
        drawText(v, s, c[1], c[2], cur.CurText, colour);
      } else {
        const bool scaled = v.fonts.ScaleDimensions;
        v.fonts.ScaleDimensions = true;
        drawText(v, s, c[1], c[2], cur.CurText.substr(0, cut), colour);
        v.fonts.ScaleDimensions = scaled;
      }
      break;
    }
    default:
      if (cur.CurKind == kPlaceholder || cur.CurKind == kZeroRadiusArc ||
          (cur.CurKind <= -10 && cur.CurKind >= -18))
        break;
      ReportUnknownKind(v, cur.CurKind);
      break;
  }
}

void drawHighlighted(DrawContext& v, Surface& s) {
  readViewSize(v.view, s);
  int code = kPenHighlight;
  drawElement(v, s, code);
}

}  // namespace plenmar
