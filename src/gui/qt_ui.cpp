// Message boxes, beep, status panel and event pump on Qt.
#include "qt_ui.h"

#include "platform/atomic_file.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace plenmar {

// Maps each byte to one Unicode character through Cp1252ToUnicode, so the result has as many
// characters as the input has bytes. Bytes are read as unsigned, so those above 127 are not
// negative.
QString FromCodePage(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char c : text) out.append(QChar(Cp1252ToUnicode(c)));
  return out;
}

// Does the reverse, one byte per UTF-16 unit through UnicodeToCp1252.
std::string ToCodePage(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) out.push_back(UnicodeToCp1252(ch.unicode()));
  return out;
}

// Each icon and button set maps to Qt's standard ones. The answer is Yes, No or Cancel by the
// button pressed, and Ok for any other result.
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

int QtUi::Ask(const Question& q) {
  QMessageBox box(parent_);
  box.setWindowTitle(FromCodePage(q.title));
  box.setIcon(QMessageBox::Question);
  box.setText(FromCodePage(q.text));
  box.setInformativeText(FromCodePage(q.detail));
  // The three buttons carry the question's own captions; Escape and the close box pick the cancel
  // button.
  QPushButton* yes = box.addButton(FromCodePage(q.yes), QMessageBox::YesRole);
  QPushButton* no = box.addButton(FromCodePage(q.no), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(FromCodePage(q.cancel), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(cancel);
  box.exec();
  // A box closed without any of these buttons counts as Cancel.
  if (box.clickedButton() == yes) return kAnswerYes;
  if (box.clickedButton() == no) return kAnswerNo;
  return kAnswerCancel;
}

// The requested type is ignored; every beep is the desktop's default.
void QtUi::Beep(int) {
  QApplication::beep();
}

void QtUi::SetStatusCaption(const std::string& caption) {
  // Does nothing before a panel is set or after it has been deleted, since the QPointer then reads
  // null.
  if (statusPanel_) statusPanel_->setText(FromCodePage(caption));
}

void QtUi::ProcessEvents() {
  QCoreApplication::processEvents();
}

void QtUi::SetDrawingPointer(int pointer) {
  if (!drawWindow_) return;
  // Named pointer codes map to Qt cursors; any other code restores the widget's default cursor.
  switch (pointer) {
    case 2:
      drawWindow_->setCursor(Qt::CrossCursor);
      break;
    case kHourglassPointer:
      drawWindow_->setCursor(Qt::WaitCursor);
      break;
    case kCustomPointer:
      drawWindow_->setCursor(Qt::PointingHandCursor);
      break;
    case kAnalysisPointer:
      drawWindow_->setCursor(Qt::WhatsThisCursor);
      break;
    default:
      drawWindow_->unsetCursor();
      break;
  }
}

void QtUi::FocusDrawWindow() {
  // Focus moves only to a visible window.
  if (drawWindow_ && drawWindow_->isVisible()) drawWindow_->setFocus();
}

void QtUi::ShowProgress(const ProgressBar& bar) {
  if (!progressBar_) return;
  // The maximum is set before the value, because QProgressBar ignores a value outside its current
  // range.
  progressBar_->setMaximum(bar.maximum);
  progressBar_->setValue(bar.value);
  progressBar_->setVisible(bar.visible);
}

void QtUi::SetWindowCaption(const std::string& caption) {
  // The caption goes on the top-level window holding the parent, not on the parent itself.
  if (parent_) parent_->window()->setWindowTitle(FromCodePage(caption));
}

std::optional<OpenFileChoice> QtUi::ChooseOpenFile(const OpenFileRequest& request) {
  // "description|patterns" becomes Qt's "description (patterns)".
  const QString filter = FromCodePage(request.filter);
  // For example, "Drawings|*.dxf;*.dwg" becomes "Drawings (*.dxf *.dwg)"; a filter with no bar is
  // passed as it is.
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
  // The default extension is lowered and added when the user types a name without one; the folder
  // goes through the file system's encoding, unlike the code-page texts.
  dialog.setDefaultSuffix(FromCodePage(request.defaultExtension).toLower());
  if (!request.folder.empty()) dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
  dialog.selectFile(FromCodePage(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The chosen path goes back in the file system's encoding.
  return OpenFileChoice{QFile::encodeName(dialog.selectedFiles().first()).toStdString(), 1};
}

bool QtUi::OpenUrl(const std::string& url) {
  // The desktop's opener says whether a browser took the page; Qt's openUrl only says the
  // opener started, so a desktop with no browser would fail without a word.
  auto* opener = new QProcess;
  opener->start(QStringLiteral("xdg-open"), {QString::fromStdString(url)});
  // If the opener has not started within three seconds, Qt's openUrl is used instead.
  if (!opener->waitForStarted(3000)) {
    delete opener;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  }
  if (!opener->waitForFinished(5000)) {
    // Still at work: a browser is starting. The process is left to finish on its own.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  // A finished opener reports success only by a normal exit with code 0.
  const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  delete opener;
  return opened;
}

void QtUi::SetMouseBoxCaption(const std::string& caption) {
  if (!mouseBox_) return;
  // The coordinates alone are shown with the desktop's decimal separator.
  QString text = FromCodePage(caption);
  // For example, "12.50" reads "12,50" where the separator is a comma; every period in the caption
  // is replaced.
  const QString point = QLocale::system().decimalPoint();
  if (point != QStringLiteral(".")) text.replace(QLatin1Char('.'), point);
  mouseBox_->setText(text);
}

void QtUi::ShowDrawingPopup(int x, int y) {
  if (onPopup) onPopup(x, y);
}

std::optional<WindowPicture> QtUi::GrabDrawWindow() {
  if (drawSurface_ == nullptr) return std::nullopt;
  const QImage& image = drawSurface_->image();
  WindowPicture p;
  p.width = image.width();
  p.height = image.height();
  p.pixels.reserve(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The top byte of each QRgb is alpha; masking leaves 0xRRGGBB for each pixel, row by row from
    // the top.
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(row[x] & 0x00FFFFFFu);
  }
  // The screen's size in pixels and millimetres; 96 dots per inch when it does not say.
  const QScreen* screen = drawWindow_ ? drawWindow_->screen() : QGuiApplication::primaryScreen();
  // Without a screen, 1024 by 768 pixels is assumed.
  QSize pixels(1024, 768);
  QSizeF mm;
  if (screen != nullptr) {
    // Physical pixels: the logical size times the device pixel ratio.
    pixels = screen->size() * screen->devicePixelRatio();
    mm = screen->physicalSize();
  }
  p.horzRes = pixels.width();
  p.vertRes = pixels.height();
  // A default QSizeF is negative, so no screen or no physical size falls back to 96 dots per inch:
  // 1920 pixels gives 1920 × 25.4 / 96 = 508 mm.
  p.horzSizeMM = mm.width() > 0 ? qRound(mm.width()) : qRound(pixels.width() * 25.4 / 96);
  p.vertSizeMM = mm.height() > 0 ? qRound(mm.height()) : qRound(pixels.height() * 25.4 / 96);
  return p;
}

bool QtUi::SaveDrawWindowBitmap(const std::string& path) {
  // Without a surface, nothing is written.
  if (drawSurface_ == nullptr) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The whole image is encoded as BMP in memory first, so a failed encode returns before the file
  // is touched; only then are the bytes handed to WriteFileReplacing.
  if (!drawSurface_->save(&buffer, "BMP")) return false;
  return WriteFileReplacing(path, bytes.toStdString());
}

void QtUi::ShowReportWindow(const ReportWindowContent& content) {
  // Calls to the report window do nothing before it is set or once it is deleted.
  if (reportWindow_) reportWindow_->ShowContent(content);
}

void QtUi::HideReportWindow() {
  if (reportWindow_) reportWindow_->hide();
}

void QtUi::SetReportPointer(int pointer) {
  if (reportWindow_) reportWindow_->SetPanelPointer(pointer);
}

void QtUi::SetClipboardText(const std::string& text) {
  // The clipboard receives Unicode converted from the code-page text.
  QGuiApplication::clipboard()->setText(FromCodePage(text));
}

}  // namespace plenmar
