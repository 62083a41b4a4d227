// A logical font (height, width, weight) as a Qt font in pixels of the device it draws on.
#pragma once

#include <QFont>

#include "platform/surface.h"

namespace plenmar {

// Sizes `base` (face and style already chosen) by the logical font: a negative height is the
// character height and a positive one the whole cell, both in pixels; a width stretches the
// characters to that average width.
QFont SizedFont(QFont base, const LogFont& font);

}  // namespace plenmar
