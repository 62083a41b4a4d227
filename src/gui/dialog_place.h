// Where a dialog is put and where it is remembered: its client area's top-left corner, which a
// window manager's frame does not move, so a dialog reopens exactly where it closed.
#pragma once

#include <QWidget>

#include "settings/dialog_position.h"
#include "twips.h"

namespace plenmar {

// Puts the dialog's client area at (left, top), in pixels.
inline void PlaceDialog(QWidget& dialog, int left, int top) {
  // move() places the frame, whose size is unknown until the first showing has been framed:
  // the client area lands in the same place at every showing.
  dialog.setGeometry(QRect(QPoint(left, top), dialog.size()));
}

// The place to remember, in twips: the client area's top and left.
inline DialogPlace RememberedPlace(const QWidget& dialog) {
  const QPoint at = dialog.geometry().topLeft();
  return {static_cast<double>(ToTwips(at.y())), static_cast<double>(ToTwips(at.x()))};
}

}  // namespace plenmar
