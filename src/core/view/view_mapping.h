// Mapping between world coordinates and surface pixels, and the view changes built on it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/element_store.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "text/message_table.h"
#include "view/view_state.h"

namespace plenmar {

struct ScreenPoint {
  double x = 0, y = 0;
};

// Projects a world point in place into (u, v) when the view is rotated.
void rotatePoint(const ViewState& view, double& x, double& y, double z);

// Rounds a pixel coordinate, limited to +-32767 on the screen without "BigScreen".
int32_t clampCoord(const ViewState& view, double value);

// The largest coordinate the primitives draw at: 16-bit device coordinates on the screen, and
// 32-bit twips on a printed page, which pass 32,757 on an A2 sheet.
double pixelLimit(const ViewState& view);

// Unclamped pixel position of a world point.
ScreenPoint worldToScreenRaw(const ViewState& view, double x, double y, double z);
// Clamped pixel position of a world point.
void worldToScreen(const ViewState& view, double x, double y, double z, int32_t& sx, int32_t& sy);

// The projected (u, v) under a pixel, and the world point on the plane z = 0.
ScreenPoint screenToProjected(const ViewState& view, double sx, double sy);
ScreenPoint screenToWorld(const ViewState& view, double sx, double sy);

void saveLastView(ViewState& view);
void restoreLastView(ViewState& view);

// Keeps the scale and centres the view box on the surface.
void centreViewBox(ViewState& view);

// Chooses scale and origin so that the box fills 95 % of the surface; an empty drawing fits a
// box of the starting scale, whose x bounds are written back into maxX and minX. The scale
// keeps to the zoom limits, whose message goes to `ui`.
void fitToBox(ViewState& view, const ElementStore& store, const MessageTable& messages, Ui& ui,
              double& maxX, double& minX, double maxY, double minY);
// The same, the limit it kept to returned rather than shown.
std::optional<MessageId> fitToBox(ViewState& view, const ElementStore& store, double& maxX,
                                  double& minX, double maxY, double minY);

// Reads the surface size into viewWidth and viewHeight.
void readViewSize(ViewState& view, const Surface& surface);

inline constexpr float kMinScale = 0.0001f;
inline constexpr float kMaxScale = 95400.0f;

// Holds the scale within the zoom limits in the direction the factor moves it (both for 1), and
// names the limit it was held at. With `onLimit` a scale that lands on a limit counts as held.
std::optional<MessageId> holdToZoomLimits(float& scale, double factor, bool onLimit);
inline constexpr const char* kPlainMessageTitle = "Plenmar";

}  // namespace plenmar
