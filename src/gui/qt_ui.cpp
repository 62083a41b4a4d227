// Message boxes, beep, status panel and event pump on Qt.
#include "qt_ui.h"

#include "platform/codepage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace plenmar {

QString FromCodePage(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char c : text) out.append(QChar(Cp1252ToUnicode(c)));
  return out;
}

std::string ToCodePage(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) out.push_back(UnicodeToCp1252(ch.unicode()));
  return out;
}

int QtUi::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                      MessageButtons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(FromCodePage(title));
  box.setText(FromCodePage(text));
  switch (icon) {
    case MessageIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::None:
      break;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    case QMessageBox::Cancel:
      return kAnswerCancel;
    default:
      return kAnswerOk;
  }
}

void QtUi::Beep(int) {
  QApplication::beep();
}

void QtUi::SetStatusCaption(const std::string& caption) {
  if (statusPanel_) statusPanel_->setText(FromCodePage(caption));
}

void QtUi::ProcessEvents() {
  QCoreApplication::processEvents();
}

void QtUi::SetDrawingPointer(int pointer) {
  if (!drawWindow_) return;
  switch (pointer) {
    case 2:
      drawWindow_->setCursor(Qt::CrossCursor);
      break;
    case 11:
      drawWindow_->setCursor(Qt::WaitCursor);
      break;
    case 99:
      drawWindow_->setCursor(Qt::PointingHandCursor);
      break;
    default:
      drawWindow_->unsetCursor();
      break;
  }
}

void QtUi::FocusDrawWindow() {
  if (drawWindow_ && drawWindow_->isVisible()) drawWindow_->setFocus();
}

void QtUi::ShowProgress(const ProgressBar& bar) {
  if (!progressBar_) return;
  progressBar_->setMaximum(bar.maximum);
  progressBar_->setValue(bar.value);
  progressBar_->setVisible(bar.visible);
}

void QtUi::SetWindowCaption(const std::string& caption) {
  if (parent_) parent_->window()->setWindowTitle(FromCodePage(caption));
}

std::optional<OpenFileChoice> QtUi::ChooseOpenFile(const OpenFileRequest& request) {
  // "description|patterns" becomes Qt's "description (patterns)".
  const QString filter = FromCodePage(request.filter);
  const qsizetype bar = filter.indexOf('|');
  QString qtFilter = filter;
  if (bar >= 0) {
    QString patterns = filter.mid(bar + 1);
    patterns.replace(';', ' ');
    qtFilter = filter.left(bar) + " (" + patterns + ")";
  }
  QFileDialog dialog(parent_, FromCodePage(request.title), QString(), qtFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(FromCodePage(request.defaultExtension).toLower());
  dialog.selectFile(FromCodePage(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return OpenFileChoice{QFile::encodeName(dialog.selectedFiles().first()).toStdString(), 1};
}

bool QtUi::OpenUrl(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace plenmar
