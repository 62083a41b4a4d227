// Message boxes, beep, status panel and event pump on Qt.
#include "qt_ui.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace plenmar {

namespace {

// Windows-1252 code points of 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString FromCodePage(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char c : text) {
    out.append(c >= 0x80 && c < 0xA0 ? QChar(kCp1252High[c - 0x80]) : QChar(c));
  }
  return out;
}

std::string ToCodePage(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (int i = 0; i < 32; ++i)
      if (kCp1252High[i] == u) mapped = static_cast<char>(0x80 + i);
    out.push_back(mapped);
  }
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

}  // namespace plenmar
