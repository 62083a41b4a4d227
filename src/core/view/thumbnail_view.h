// The thumbnail's picture: the drawing on white, fitted whole without the window's axes.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// File managers show thumbnails on white, whatever background the viewer was given; a pen of
// that colour is raised by the drawing as on any background.
void useThumbnailBackground(DrawContext& v);

// The drawing fitted to `s` without the view axes, which belong to the window (the file's view
// may show them). False, with nothing drawn, when it holds no elements.
bool fitThumbnail(DrawContext& v, Surface& s);

}  // namespace plenmar
