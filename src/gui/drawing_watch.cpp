// The watch on the drawing's file: the file and its folder watched, every change waited out.
#include "drawing_watch.h"

#include <QFile>
#include <QFileInfo>

namespace plenmar {

DrawingWatch::DrawingWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(400);
  connect(&settle_, &QTimer::timeout, this, &DrawingWatch::Settled);
  // A writer that renames a new file over the old one changes the folder, not the file.
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
}

void DrawingWatch::Watch(const std::string& path) {
  if (path == path_) return;
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  settle_.stop();
  path_ = path;
  stamp_ = path.empty() ? std::nullopt : StampOf(path);
  pending_.reset();
  goneSaid_ = false;
  Rewatch();
}

void DrawingWatch::Renew() {
  if (path_.empty()) return;
  stamp_ = StampOf(path_);
  pending_.reset();
  goneSaid_ = false;
  Rewatch();
}

void DrawingWatch::Rewatch() {
  if (path_.empty()) return;
  const QString file = QFile::decodeName(QByteArray::fromStdString(path_));
  const QString folder = QFileInfo(file).absolutePath();
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  if (!watcher_.files().contains(file) && QFileInfo::exists(file)) watcher_.addPath(file);
}

void DrawingWatch::Settled() {
  if (path_.empty()) return;
  Rewatch();
  const std::optional<FileStamp> now = StampOf(path_);
  if (!now) {
    pending_.reset();
    if (!goneSaid_ && onGone) onGone();
    goneSaid_ = true;
    return;
  }
  goneSaid_ = false;
  if (now == stamp_) {
    pending_.reset();
    return;
  }
  // A version still being written differs from one look to the next.
  if (now != pending_) {
    pending_ = now;
    settle_.start();
    return;
  }
  stamp_ = now;
  pending_.reset();
  if (onChanged) onChanged();
}

}  // namespace plenmar
