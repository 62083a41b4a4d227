// Help, Manual: the installed manual page, or the README beside the program, in a window.
#pragma once

class QWidget;

namespace plenmar {

struct Viewer;

// Shows the manual in a window of `parent` ("frmManual"), or says it is not installed.
void ShowManual(QWidget* parent, Viewer& v);

}  // namespace plenmar
