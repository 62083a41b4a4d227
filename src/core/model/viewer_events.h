// What the window hears of the viewer: the core says which of its records changed, so that the
// window refreshes what shows them instead of reading the records after every command.
#pragma once

#include <string>

#include "model/event_gate.h"

namespace plenmar {

// Implemented by the window; every call has a quiet default.
class ViewerEvents {
 public:
  virtual ~ViewerEvents() = default;
  // The axes or end points were switched, or the view's named-view button changed.
  virtual void viewChanged() {}
  // A drawing was read, reloaded or cleared: its layers, its file, its view.
  virtual void drawingChanged() {}
  // A switch the window shows as a check changed (the analysis log).
  virtual void switchChanged() {}
  // Open read `path` and the recent-files list is kept.
  virtual void recentFileRead(const std::string& /*path*/) {}
  // Work of `kind` began or ended on the event gate (nested work too).
  virtual void workStarted(WorkKind) {}
  virtual void workEnded(WorkKind) {}
};

// The core's side: tells the listener, when one listens.
class ViewerNews {
 public:
  void listen(ViewerEvents* listener) { listener_ = listener; }
  void viewChanged() const {
    if (listener_) listener_->viewChanged();
  }
  void drawingChanged() const {
    if (listener_) listener_->drawingChanged();
  }
  void switchChanged() const {
    if (listener_) listener_->switchChanged();
  }
  void recentFileRead(const std::string& path) const {
    if (listener_) listener_->recentFileRead(path);
  }
  void workStarted(WorkKind kind) const {
    if (listener_) listener_->workStarted(kind);
  }
  void workEnded(WorkKind kind) const {
    if (listener_) listener_->workEnded(kind);
  }

 private:
  ViewerEvents* listener_ = nullptr;
};

}  // namespace plenmar
