// Reload and the watch: the core decides and reloads, the window shows what came of it.
#include "reload_command.h"

#include <QApplication>
#include <QTimer>

#include "app/viewer.h"
#include "app/window_checks.h"
#include "drawing_widget.h"
#include "main_window.h"

namespace plenmar {

ReloadCommand::ReloadCommand(MainWindow& window, Viewer& viewer)
    : QObject(&window), window_(window), v_(viewer), watch_(this) {
  // News of the file that comes while work runs waits for the work to end.
  watch_.onChanged = [this] { v_.gate.RunWhenIdle([this] { Follow(FileNews::Changed); }); };
  watch_.onGone = [this] { v_.gate.RunWhenIdle([this] { Follow(FileNews::Gone); }); };
}

// A reload that worked is told to the window as a changed drawing.
void ReloadCommand::Reload() {
  fileReload(v_, window_.drawing().surface());
}

void ReloadCommand::Follow(FileNews news) {
  const bool dialogOpen = QApplication::activeModalWidget() != nullptr;
  switch (followFileNews(v_, window_.drawing().surface(), news, dialogOpen)) {
    case FileNewsOutcome::Deferred:
      QTimer::singleShot(1000, this, [this, news] { Follow(news); });
      break;
    case FileNewsOutcome::Reloaded:
    case FileNewsOutcome::Ignored:
    case FileNewsOutcome::Unreadable:
    case FileNewsOutcome::GoneNoted:
      break;
  }
}

void ReloadCommand::Update() {
  watch_.Watch(watchedFile(v_));
}

void ReloadCommand::DrawingRead() {
  Update();
  watch_.Renew();
}

}  // namespace plenmar
