// The arrow keys and Home in the drawing window: the viewer's own navigation, on keys the key
// table never uses.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

enum class NavigationKey { Left, Right, Up, Down, Home };

// An arrow moves the window over the drawing by an eighth of its size (half with Shift), as a
// pan does: the drawing shows what lay that way, and Last is not changed. Home is Zoom Fit.
// Nothing happens during a redraw or while a rubber band or pan line is shown.
void drawWindowNavigationKey(DrawContext& v, Surface& s, NavigationKey key, bool shift);

}  // namespace plenmar
