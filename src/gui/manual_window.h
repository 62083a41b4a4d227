// Help, Manual: the installed manual page, or the README beside the program, in a window.
#pragma once

class QWidget;

namespace plenmar {

class MessageTable;
class Ui;

// Shows the manual in a window of `parent` ("frmManual"), or says on `ui` it is not installed.
void ShowManual(QWidget* parent, const MessageTable& texts, Ui& ui);

}  // namespace plenmar
