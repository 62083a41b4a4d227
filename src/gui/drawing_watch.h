// Follows the file a drawing was read from: a new version (written in place or renamed over
// it) is reported once its writing has settled, a file that went away once.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "app/file_reload.h"

namespace plenmar {

class DrawingWatch : public QObject {
  Q_OBJECT

 public:
  explicit DrawingWatch(QObject* parent = nullptr);

  // Watches `path` from its present version on; an empty path watches nothing.
  void Watch(const std::string& path);
  const std::string& path() const { return path_; }
  // The file as it is now is the version shown (after the drawing was read again).
  void Renew();
  // How long a new version must stay the same before it counts.
  void setSettleInterval(int ms) { settle_.setInterval(ms); }

  std::function<void()> onChanged;
  std::function<void()> onGone;

 private:
  void Rewatch();
  void Settled();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::string path_;
  std::optional<FileStamp> stamp_;    // the version shown
  std::optional<FileStamp> pending_;  // a new version seen once, waiting to stay the same
  bool goneSaid_ = false;
};

}  // namespace plenmar
