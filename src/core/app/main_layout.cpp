// The main window's layout rule.
#include "app/main_layout.h"

namespace plenmar {

// Only values below the minimum are raised; for example 2000 x 7000 becomes 2520 x 7000.
void SnapWindowSize(int& width, int& height) {
  if (height < kMinWindowHeight) height = kMinWindowHeight;
  if (width < kMinWindowWidth) width = kMinWindowWidth;
}

MainLayout LayoutMainWindow(int W, int H, int B, int M, bool barLeft) {
  MainLayout l;
  l.barOnLeft = barLeft;
  if (barLeft) {
    // With the bar on the left, the drawing window starts 30 twips before the bar's right edge and
    // is widened to match: W 12000 and B 1500 give left 1470 and width 10530.
    l.drawWindow = {B - 30, 0, W - B + 30, H - M};
    l.optXYLeft = 15;
    l.optISOLeft = 510;
    l.layerBoxLeft = 15;
  } else {
    l.drawWindow = {0, 0, W - B + 15, H - M};
    l.optXYLeft = 510;
    l.optISOLeft = 15;
    l.layerBoxLeft = 30;
  }
  l.messageBoxWidth = W;
  l.progressWidth = W - 120;
  return l;
}

}  // namespace plenmar
