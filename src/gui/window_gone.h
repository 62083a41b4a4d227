// Notices when the X server destroys the main window at another client's request (which no
// close event announces), so the program can end as on closing instead of living on unseen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

namespace plenmar {

class WindowGoneFilter : public QAbstractNativeEventFilter {
 public:
  WindowGoneFilter(unsigned long window, std::function<void()> onGone)
      : window_(window), onGone_(std::move(onGone)) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  unsigned long window_;
  std::function<void()> onGone_;
  bool gone_ = false;
};

}  // namespace plenmar
