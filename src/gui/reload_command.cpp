// Reload and the watch: the core decides and reloads, the window shows what came of it.
#include "reload_command.h"

#include <QApplication>
#include <QTimer>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "main_window.h"

namespace plenmar {

ReloadCommand::ReloadCommand(MainWindow& window, Viewer& viewer)
    : QObject(&window), window_(window), v_(viewer), watch_(this) {
  // News of the file that comes while work runs waits for the work to end.
  watch_.onChanged = [this] { v_.gate.RunWhenIdle([this] { Follow(FileNews::Changed); }); };
  watch_.onGone = [this] { v_.gate.RunWhenIdle([this] { Follow(FileNews::Gone); }); };
}

void ReloadCommand::Reload() {
  if (fileReload(v_, window_.drawing().surface()) == ReloadOutcome::Reloaded) Reloaded();
}

void ReloadCommand::Follow(FileNews news) {
  const bool dialogOpen = QApplication::activeModalWidget() != nullptr;
  switch (followFileNews(v_, window_.drawing().surface(), news, dialogOpen)) {
    case FileNewsOutcome::Deferred:
      QTimer::singleShot(1000, this, [this, news] { Follow(news); });
      break;
    case FileNewsOutcome::Reloaded:
      Reloaded();
      break;
    case FileNewsOutcome::Ignored:
    case FileNewsOutcome::Unreadable:
    case FileNewsOutcome::GoneNoted:
      break;
  }
}

void ReloadCommand::Reloaded() {
  window_.UpdateLayerBox();
  window_.UpdateChecks();
  window_.drawing().update();
  watch_.Renew();
}

void ReloadCommand::Update() {
  // Only a drawing read from one file follows it; one added to with "No" does not.
  const bool follow = v_.options.ReloadWhenChanged && v_.files.ShownFiles.size() == 1;
  watch_.Watch(follow ? v_.files.ShownFiles.front() : std::string());
}

void ReloadCommand::DrawingRead() {
  Update();
  watch_.Renew();
}

}  // namespace plenmar
