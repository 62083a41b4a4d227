// The window's side of the event gate: while work lets events in, every input to the program's
// widgets is sorted as the gate's table says: delivered, refused, or held until the work ends.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "model/event_gate.h"

class QEvent;

namespace plenmar {

// The gate's name for `event` sent to `receiver`; nothing for what the gate lets pass
// (painting, timers, focus, window-level events the widgets are then sent).
std::optional<GateInput> GateInputOf(const QObject* receiver, const QEvent* event);

class GateFilter : public QObject {
 public:
  // `cancel` is the cancel command, run for Escape and for a close during the work.
  GateFilter(EventGate& gate, std::function<void()> cancel, QObject* parent = nullptr);
  ~GateFilter() override;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void Hold(QObject* receiver, const QEvent& event);

  EventGate& gate_;
  std::function<void()> cancel_;
};

}  // namespace plenmar
