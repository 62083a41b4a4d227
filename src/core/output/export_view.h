// The view an export lays its annotations out in: the plan view of the drawing as it opened on
// an 800x600 window (the --render default), so that the window and the command line write the
// same file whatever the window's size, zoom and angles.
#pragma once

#include "view/view_state.h"

namespace plenmar {

struct DrawContext;

inline constexpr int kExportWindowWidth = 800;
inline constexpr int kExportWindowHeight = 600;

// The view the drawing opened with, for Open to keep once the drawing is read (and fitted): a
// fit taken again for an 800x600 window unless the window is that size or `fitAfresh` is false.
WindowView OpenedView(const DrawContext& v, bool fitAfresh = false);

// The plan view on an 800x600 window at the recorded scale and origin (the window's own before
// any drawing was opened).
ViewState AnnotationView(const DrawContext& v);

}  // namespace plenmar
