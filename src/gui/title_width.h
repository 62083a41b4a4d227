// Room for a window's whole title under a window manager.
#pragma once

class QWidget;

namespace plenmar {

// The width a window needs for the window manager to show its title uncut: the caption in a
// bold title font, with room for the icon and three buttons of the title bar.
int TitleWidth(const QWidget& window);

}  // namespace plenmar
