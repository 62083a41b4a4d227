// The manual: "man -l" of the page installed or built beside the program, else the README.
#include "manual_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/version.h"
#include "platform/ui.h"
#include "qt_ui.h"
#include "text/message_text.h"

namespace plenmar {

namespace {

// The installed manual page, or the one built beside the program.
QString ManualPage() {
  // Searched in order: the installed share/man tree beside the bin directory, then two build-tree
  // data folders. The first that exists wins, returned with links and ".." resolved; the result is
  // empty when none exists.
  const QString bin = QCoreApplication::applicationDirPath();
  for (const QString& candidate :
       {bin + "/../share/man/man1/plenmar-view.1", bin + "/../../data/plenmar-view.1",
        bin + "/../data/plenmar-view.1"})
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
  return {};
}

QString Readme() {
  const QString bin = QCoreApplication::applicationDirPath();
  // The same search for the README: the installed doc folder first, then two places further up
  // from a build directory. The result is empty when none is found.
  for (const QString& candidate : {bin + "/../share/doc/plenmar-view/README.md",
                                   bin + "/../../../README.md", bin + "/../../README.md"})
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
  return {};
}

}  // namespace

void ShowManual(QWidget* parent, const MessageTable& texts, Ui& ui) {
  QString text;
  bool markdown = false;
  if (const QString page = ManualPage(); !page.isEmpty()) {
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MANWIDTH", "80");
    man.setProcessEnvironment(env);
    // -l makes man format the given file rather than look a name up, and MANWIDTH fixes the layout
    // at 80 columns.
    man.start("man", {"-l", page});
    // If man cannot start, runs past ten seconds or exits non-zero, text stays empty and the
    // README is tried. The pattern drops every character followed by a backspace, so "N\bNA\bA"
    // becomes "NA" and "_\bx" becomes "x".
    if (man.waitForFinished(10000) && man.exitCode() == 0)
      text = QString::fromLocal8Bit(man.readAllStandardOutput())
                 .remove(QRegularExpression(".\b"));  // overstruck bold and underline
  }
  if (text.isEmpty()) {
    if (const QString readme = Readme(); !readme.isEmpty()) {
      QFile f(readme);
      if (f.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(f.readAll());
        markdown = true;
      }
    }
  }
  const std::string title = TitleOfCaption(texts[MessageId::MenuManual]);
  // When neither source gave text, the message is shown and no window opens.
  if (text.isEmpty()) {
    ui.ShowMessage(texts[MessageId::ManualMissing], title, MessageIcon::Exclamation,
                   MessageButtons::Ok);
    return;
  }
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("frmManual");
  // The window is not modal and frees itself when closed, so nothing here keeps its pointer.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The program's name is not translated.
  dialog->setWindowTitle(FromCodePage(std::string(kProgramName) + " " + title));
  auto* layout = new QVBoxLayout(dialog);
  if (markdown) {
    auto* view = new QTextBrowser(dialog);
    view->setMarkdown(text);
    layout->addWidget(view);
  } else {
    auto* view = new QPlainTextEdit(text, dialog);
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // No wrapping keeps man's 80-column layout aligned in the fixed font.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(view);
  }
  dialog->resize(700, 600);
  dialog->show();
}

}  // namespace plenmar
