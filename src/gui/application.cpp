// Start-up (splash, single instance, settings, window place, the command-line file) and the
// close request.
#include "application.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/startup.h"
#include "app/version.h"
#include "app/window_checks.h"
#include "app/window_start.h"
#include "drawing_widget.h"
#include "platform/atomic_file.h"
#include "platform/helper_maths.h"
#include "platform/paths.h"
#include "twips.h"

namespace plenmar {

namespace {

QWidget* MakeSplash() {
  auto* splash = new QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  splash->setWindowTitle("Plenmar");
  splash->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(splash);
  auto* title = new QLabel(QString("%1 %2").arg(kProgramName, kProgramVersion), splash);
  QFont f = title->font();
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  title->setFont(f);
  layout->addWidget(title);
  layout->addWidget(new QLabel("Ostrelund", splash));
  splash->resize(360, 160);
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    splash->move(r.center() - QPoint(180, 80));
  }
  return splash;
}

}  // namespace

Application::Application() : v_(ui_, clock_) {}

Application::~Application() {
  SetWriteFailureListener(nullptr);
  if (windowGone_) QCoreApplication::instance()->removeNativeEventFilter(windowGone_.get());
  handover_.reset();
  window_.reset();
  if (splash_) delete splash_;
}

std::optional<int> Application::Start(const std::string& commandLine) {
  splash_ = MakeSplash();
  splash_->setCursor(Qt::WaitCursor);
  splash_->show();
  v_.gate.LetEventsIn();

  // A second copy hands its drawing to the running one (which opens it as a drop, or only
  // comes to the front) and ends. A lock whose copy died is taken over.
  MakeDirectories(ConfigDirectory());
  lock_ =
      std::make_unique<QLockFile>(QString::fromStdString(ConfigDirectory() + kInstanceLockName));
  lock_->setStaleLockTime(0);
  const std::string socketName = ConfigDirectory() + kInstanceSocketName;
  if (!lock_->tryLock(0) && !TakeOverFromDeadCopy(*lock_, socketName)) {
    const std::string named = CommandLineFile(commandLine);
    HandToRunningCopy(socketName, named.empty() ? "" : AbsolutePath(named));
    return 0;
  }

  startWindowSettings(v_, Registry(Registry::DefaultPath()), DefaultInstallDirectory());
  SetWriteFailureListener(
      [this](const std::string& path, int error) { showWriteFailure(v_, path, error); });
  splash_->hide();

  if (AsksForCopyright(commandLine)) {
    ui_.ShowMessage(kNoticeText, "Plenmar", MessageIcon::None, MessageButtons::Ok);
    return 0;
  }
  // Passes with the built-in helpers; kept as start-up's step, whose refusal the core tests.
  if (!CheckHelperLibrary(v_, PBABOUT(0))) return 0;

  window_ = std::make_unique<MainWindow>(v_, ui_);
  ui_.setParent(window_.get());
  window_->onCloseRequest = [this] { CloseRequest(); };
  if (v_.LanguageFileLoaded) window_->Recaption();
  const WindowLook look = windowLook(v_);
  if (look.pointerFinger) window_->SetButtonBarPointer(99);
  window_->UpdateChecks();
  window_->SetBackColour(look.backWhite);

  PlaceMainWindow();
  window_->UpdateLayerBox();

  // A full path, so that the recent list names the file wherever the program starts from.
  const std::string path = AbsolutePath(CommandLineFile(commandLine));
  const StartDrawing start = prepareStartDrawing(v_, window_->drawing().surface(), path);
  if (start.exists) {
    window_->setWindowTitle(FromCodePage(start.caption));
    window_->LoadRecentFiles();
    window_->OpenAtStart(path);
  } else {
    window_->New();
  }

  QTimer::singleShot(300, splash_, [this] {
    if (splash_) splash_->close();
  });
  v_.gate.LetEventsIn();
  const bool hideMenus = finishStart(v_);
  window_->LoadRecentFiles();
  if (hideMenus) window_->HideEmptyMenus();
  if (splash_) splash_->close();
  v_.gate.LetEventsIn();
  // The main window destroyed by another X client: the program ends as on closing.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    windowGone_ = std::make_unique<WindowGoneFilter>(window_->winId(), [this] {
      QTimer::singleShot(0, [this] {
        CloseRequest();
        QCoreApplication::quit();
      });
    });
    QCoreApplication::instance()->installNativeEventFilter(windowGone_.get());
  }
  handover_ = std::make_unique<InstanceHandover>(socketName, [this](const std::string& path) {
    // Under way work keeps the drawing until it has ended, rather than losing it.
    v_.gate.RunWhenIdle([this, path] {
      if (!window_) return;
      if (window_->isMinimized()) window_->showNormal();
      window_->raise();
      window_->activateWindow();
      if (!path.empty()) window_->OpenDropped(path);
    });
  });
  return std::nullopt;
}

void Application::PlaceMainWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen != nullptr ? ToTwips(screen->availableGeometry().width()) : 15360;
  const WindowPlace place = windowPlaceAtStart(v_, screenWidth);
  window_->ResizeSuspended = true;
  // The place is the whole window, frame and title bar included.
  const QRect frame(ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
                    ToPixels(place.height));
  if (place.state == 0) {
    window_->move(frame.topLeft());
    window_->resize(frame.size());
  }
  window_->ResizeSuspended = false;
  if (place.state == 2) {
    window_->showMaximized();
  } else if (place.state == 1) {
    window_->showMinimized();
  } else {
    window_->show();
    v_.gate.LetEventsIn();
    // The frame is known once the window is shown: the inner size gives it room.
    const QSize margins = window_->frameGeometry().size() - window_->size();
    if (margins.width() > 0 || margins.height() > 0) window_->resize(frame.size() - margins);
  }
  window_->LayoutMainWindow();
}

void Application::CloseRequest() {
  WindowPlace place;
  place.state = window_->isMinimized() ? 1 : (window_->isMaximized() ? 2 : 0);
  const QRect g = window_->frameGeometry();
  place.top = ToTwips(g.top());
  place.left = ToTwips(g.left());
  place.width = ToTwips(g.width());
  place.height = ToTwips(g.height());
  closeWindow(v_, place);
}

}  // namespace plenmar
