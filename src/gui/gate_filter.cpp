// Sorting the window's input during work, and delivering what was held once it has ended.
#include "gate_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace plenmar {

namespace {

bool IsMenuOrButton(const QObject* receiver) {
  return qobject_cast<const QMenuBar*>(receiver) != nullptr ||
         qobject_cast<const QMenu*>(receiver) != nullptr ||
         qobject_cast<const QAbstractButton*>(receiver) != nullptr;
}

bool IsEscape(const QEvent* event) {
  return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// A message box the work itself asked (a full store, a read-only file) answers its own keys.
bool InBoxOfTheWork(const QObject* receiver) {
  const auto* widget = qobject_cast<const QWidget*>(receiver);
  return widget != nullptr && qobject_cast<const QMessageBox*>(widget->window()) != nullptr;
}

}  // namespace

std::optional<GateInput> GateInputOf(const QObject* receiver, const QEvent* event) {
  switch (event->type()) {
    case QEvent::Shortcut:
      return GateInput::MenuChoice;  // sent to the action or shortcut, not to a widget
    default:
      break;
  }
  // A window hands each input on to one of its widgets; the gate sorts it there.
  if (!receiver->isWidgetType()) return std::nullopt;
  switch (event->type()) {
    case QEvent::KeyPress:
      return IsEscape(event) ? GateInput::Escape : GateInput::Key;
    case QEvent::KeyRelease:
      return GateInput::Key;
    case QEvent::ShortcutOverride:
      return IsEscape(event) ? std::nullopt : std::optional(GateInput::MenuChoice);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return IsMenuOrButton(receiver) ? GateInput::MenuChoice : GateInput::Click;
    case QEvent::MouseButtonRelease:
      return IsMenuOrButton(receiver) ? GateInput::MenuChoice : GateInput::Release;
    case QEvent::MouseMove:
      return GateInput::PointerMove;
    case QEvent::Wheel:
      return GateInput::Wheel;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return GateInput::Drop;
    case QEvent::Close: {
      // The main window's close stops the work; a dialog's close button is refused as a button.
      const auto* widget = static_cast<const QWidget*>(receiver);
      if (!widget->isWindow()) return std::nullopt;
      return widget->parentWidget() == nullptr ? GateInput::Close : GateInput::MenuChoice;
    }
    default:
      return std::nullopt;
  }
}

GateFilter::GateFilter(EventGate& gate, std::function<void()> cancel, QObject* parent)
    : QObject(parent), gate_(gate), cancel_(std::move(cancel)) {
  // What was held runs from the event loop, after the handler that did the work has returned.
  gate_.onHeld = [this] { QTimer::singleShot(0, this, [this] { gate_.RunHeld(); }); };
  qApp->installEventFilter(this);
}

GateFilter::~GateFilter() {
  qApp->removeEventFilter(this);
  gate_.onHeld = nullptr;
}

bool GateFilter::eventFilter(QObject* receiver, QEvent* event) {
  if (!gate_.Busy()) return false;
  const std::optional<GateInput> input = GateInputOf(receiver, event);
  if (!input || InBoxOfTheWork(receiver)) return false;
  switch (gate_.Answer(*input)) {
    case GateAnswer::Deliver:
      if (*input != GateInput::Escape) return false;
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && cancel_) cancel_();
      return true;
    case GateAnswer::Refuse:
      if (*input == GateInput::Drop) event->ignore();
      return true;
    case GateAnswer::Hold:
      Hold(receiver, *event);
      return true;
    case GateAnswer::StopThenRun: {
      event->ignore();
      if (cancel_) cancel_();
      QPointer<QWidget> window(static_cast<QWidget*>(receiver));
      gate_.RunWhenIdle([window] {
        if (window) window->close();
      });
      return true;
    }
  }
  return true;
}

void GateFilter::Hold(QObject* receiver, const QEvent& event) {
  QPointer<QObject> to(receiver);
  std::shared_ptr<QEvent> copy(event.clone());
  gate_.RunWhenIdle([to, copy] {
    if (to) QCoreApplication::sendEvent(to, copy.get());
  });
}

}  // namespace plenmar
