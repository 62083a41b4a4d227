// The drawing window's painting, resizing, drops, and its mouse and keys turned into the
// button bits and key codes of the pointer and key commands.
#include "drawing_widget.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/viewer.h"
#include "interact/key_commands.h"
#include "interact/navigation_keys.h"
#include "interact/pointer_events.h"
#include "view/pointer_state.h"
#include "view/zoom.h"

namespace plenmar {

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent), surface_(1, 1) {
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  surface_.onRefresh = [this] { update(); };
}

void DrawingWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (viewer_ != nullptr && viewer_->pointer.mode == PointerMode::Panning &&
      viewer_->pointer.PanLive) {
    // A live pan: the picture moved with the pointer, the uncovered edge in the background.
    const PointerState& pan = viewer_->pointer;
    const QPoint by(qRound(pan.CrossX - pan.PanStartX), qRound(pan.CrossY - pan.PanStartY));
    const int32_t back = viewer_->colours.background();
    p.fillRect(rect(), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
    p.drawImage(by, surface_.image());
    return;
  }
  p.drawImage(0, 0, surface_.image());
}

void DrawingWidget::resizeEvent(QResizeEvent*) {
  // At the screen's device pixels: sharp on a HiDPI screen.
  surface_.resize(width(), height(), devicePixelRatioF());
  if (onResized) onResized();
}

namespace {

// A dropped drawing is only read: the source is told Copy, or else Link, never the Move that a
// file manager may carry out by deleting the file. False when the source offers only Move.
bool TakeAsCopy(QDropEvent& event) {
  const Qt::DropActions offered = event.possibleActions();
  if (offered & Qt::CopyAction) {
    event.setDropAction(Qt::CopyAction);
  } else if (offered & Qt::LinkAction) {
    event.setDropAction(Qt::LinkAction);
  } else {
    event.ignore();
    return false;
  }
  event.accept();
  return true;
}

}  // namespace

void DrawingWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) TakeAsCopy(*event);
}

void DrawingWidget::dropEvent(QDropEvent* event) {
  if (TakeAsCopy(*event)) acceptDropped(*event->mimeData());
}

void DrawingWidget::acceptDropped(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  if (onDrop && !files.empty()) onDrop(files);
}

namespace {

// The button that changed, as a bit; 0 for buttons the commands do not know.
int ButtonBit(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kLeftButton : 0) |
         (buttons & Qt::RightButton ? kRightButton : 0) |
         (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int ShiftBits(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

// The character code of a typed key: Ctrl+letter is the letter's code - 64, Backspace 8,
// Escape 27, other keys their Windows-1252 character; 0 for keys that type nothing.
int CharacterCode(const QKeyEvent& e) {
  const int key = e.key();
  // Alt+letter belongs to the menu bar, never to the drawing's key commands.
  if (e.modifiers() & Qt::AltModifier) return 0;
  if (key == Qt::Key_Escape) return 27;
  if (key == Qt::Key_Backspace) return 8;
  if ((e.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return key - Qt::Key_A + 1;
  const QString text = e.text();
  if (text.size() != 1) return 0;
  const unsigned char c = static_cast<unsigned char>(ToCodePage(text)[0]);
  return c == '?' && text[0] != QChar('?') ? 0 : c;
}

}  // namespace

void DrawingWidget::Done() {
  update();
}

void DrawingWidget::mousePressEvent(QMouseEvent* event) {
  const int bit = ButtonBit(event->button());
  if (viewer_ == nullptr || bit == 0) return;
  setFocus();
  const QPointF p = event->position();
  drawWindowMouseDown(*viewer_, surface_, 0, bit, ShiftBits(event->modifiers()), p.x(), p.y());
  Done();
}

void DrawingWidget::mouseMoveEvent(QMouseEvent* event) {
  if (viewer_ == nullptr) return;
  const QPointF p = event->position();
  drawWindowMouseMove(*viewer_, surface_, 0, ButtonBits(event->buttons()),
                      ShiftBits(event->modifiers()), p.x(), p.y());
  update();
}

void DrawingWidget::mouseReleaseEvent(QMouseEvent* event) {
  const int bit = ButtonBit(event->button());
  if (viewer_ == nullptr || bit == 0) return;
  const QPointF p = event->position();
  drawWindowMouseUp(*viewer_, surface_, 0, bit, ShiftBits(event->modifiers()), p.x(), p.y());
  Done();
}

void DrawingWidget::wheelEvent(QWheelEvent* event) {
  if (viewer_ == nullptr) return;
  event->accept();
  const QPointF p = event->position();
  const int delta = event->angleDelta().y();
  if (!(event->modifiers() & Qt::ControlModifier)) {
    // Every part of a notch zooms at once, in proportion.
    wheelRemainder_ = 0;
    drawWindowWheelDelta(*viewer_, surface_, 0, delta, p.x(), p.y());
    Done();
    return;
  }
  // Ctrl+wheel: Double or Half for each whole notch.
  wheelRemainder_ += delta;
  const int notches = wheelRemainder_ / 120;
  if (notches == 0) return;
  wheelRemainder_ -= notches * 120;
  drawWindowWheel(*viewer_, surface_, 0, notches, p.x(), p.y());
  Done();
}

void DrawingWidget::keyPressEvent(QKeyEvent* event) {
  if (viewer_ != nullptr && NavigationKeyPressed(*event)) return;
  const int code = CharacterCode(*event);
  if (viewer_ == nullptr || code == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  drawWindowKeyPress(*viewer_, surface_, 0, code);
  Done();
}

bool DrawingWidget::NavigationKeyPressed(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  NavigationKey key;
  switch (e.key()) {
    case Qt::Key_Left:
      key = NavigationKey::Left;
      break;
    case Qt::Key_Right:
      key = NavigationKey::Right;
      break;
    case Qt::Key_Up:
      key = NavigationKey::Up;
      break;
    case Qt::Key_Down:
      key = NavigationKey::Down;
      break;
    case Qt::Key_Home:
      key = NavigationKey::Home;
      break;
    default:
      return false;
  }
  drawWindowNavigationKey(*viewer_, surface_, key, e.modifiers() & Qt::ShiftModifier);
  // The drawing moved under a still pointer.
  const QPoint at = mapFromGlobal(QCursor::pos());
  if (rect().contains(at)) refreshReadout(*viewer_, 0, at.x(), at.y());
  Done();
  return true;
}

void DrawingWidget::keyReleaseEvent(QKeyEvent* event) {
  if (viewer_ == nullptr || event->isAutoRepeat()) return;
  // Letters and digits are their own virtual key codes.
  const int key = event->key();
  const int code = key < 0x100 ? key : 0;
  drawWindowKeyUp(*viewer_, 0, code, ShiftBits(event->modifiers()));
}

bool DrawingWidget::focusNextPrevChild(bool) {
  return false;  // Tab stays with the drawing
}

}  // namespace plenmar
