// Entry point of plenmar-view: the command-line modes.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>

#include "application.h"
#include "command_line.h"
#include "headless_run.h"
#include "platform/process_limits.h"
#include "runtime_dir.h"

int main(int argc, char** argv) {
  using plenmar::CommandLine;
  // Under a file-size limit a write fails and is reported; the signal would end the program.
  plenmar::IgnoreFileSizeSignal();
  std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine cl = plenmar::ParseCommandLine(args);
  switch (cl.mode) {
    case CommandLine::Mode::Help:
      std::cout << plenmar::UsageText();
      return 0;
    case CommandLine::Mode::Version:
      std::cout << plenmar::VersionText();
      return 0;
    case CommandLine::Mode::UsageError:
      std::cerr << "plenmar-view: " << cl.error << "\n" << plenmar::UsageText();
      return 2;
    case CommandLine::Mode::Dump:
    case CommandLine::Mode::Render:
    case CommandLine::Mode::Print:
    case CommandLine::Mode::Thumbnail:
    case CommandLine::Mode::Export:
      return plenmar::RunHeadless(cl);
    case CommandLine::Mode::Viewer:
      break;
  }
  plenmar::PrepareRuntimeDirectory();
  // On Wayland a window can neither place nor raise itself, so the remembered places and the
  // hand-over to a running copy would fail without a word: run on XWayland when it is there
  // and the user chose no platform.
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // The installed launcher and icon, which the desktop shows for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral(PLENMAR_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(PLENMAR_APP_ID)));
  // The drawing named on the command line, as one text (quotes are removed by the start-up).
  std::string commandLine;
  for (const QString& a : QCoreApplication::arguments().mid(1)) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += a.toLocal8Bit().toStdString();
  }
  plenmar::Application viewer;
  if (auto code = viewer.Start(commandLine)) return *code;
  return QApplication::exec();
}
