// Arrow-key pans and Home.
#include "interact/navigation_keys.h"

#include "view/draw_context.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

// Always acts on window 0, reading the surface's size first so each step matches the window as it
// is now; with an 800-wide view, Left adds 100 to originX (400 with Shift), sliding the drawing
// right. Home returns after fitting, so its case in the switch is never reached.
void drawWindowNavigationKey(DrawContext& v, Surface& s, NavigationKey key, bool shift) {
  if (v.gate.Busy()) return;
  if (DragUnderWay(v.pointer)) return;
  v.view.currentWindow = 0;
  readViewSize(v.view, s);
  if (key == NavigationKey::Home) {
    zoomFit(v, s);
    return;
  }
  const double part = shift ? 0.5 : 0.125;
  const double dx = v.view.viewWidth * part, dy = v.view.viewHeight * part;
  WindowView& w = v.view.cur();
  switch (key) {
    case NavigationKey::Left:
      w.originX += dx;
      break;
    case NavigationKey::Right:
      w.originX -= dx;
      break;
    case NavigationKey::Up:
      w.originY += dy;
      break;
    case NavigationKey::Down:
      w.originY -= dy;
      break;
    case NavigationKey::Home:
      break;
  }
  redrawCommand(v, s);
}

}  // namespace plenmar
