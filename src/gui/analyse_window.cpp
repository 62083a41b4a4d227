// The report window: its place, its size rule, the focus hand-back and the copy.
#include "analyse_window.h"
#include "title_width.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "dialog_place.h"
#include "interact/analysis.h"
#include "qt_ui.h"
#include "settings/dialog_position.h"
#include "twips.h"

namespace plenmar {

AnalyseWindow::AnalyseWindow(PickContext pick, const UserSettings& user,
                             const ReportWindowLook& look, QWidget* drawing, QWidget* parent)
    // A tool window of the main window: above it, never above the program's own dialogs.
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pick_(pick),
      user_(user),
      drawing_(drawing),
      panel_(new QPlainTextEdit(this)) {
  setObjectName("frmAnalyse");
  // The window appears without taking activation, so the keyboard stays with the drawing.
  setAttribute(Qt::WA_ShowWithoutActivating);
  panel_->setObjectName("pnlAnalyse");
  panel_->setReadOnly(true);
  panel_->setLineWrapMode(QPlainTextEdit::NoWrap);
  panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Double clicks arrive at the viewport and focus changes at the panel, so both are filtered.
  panel_->viewport()->installEventFilter(this);
  panel_->installEventFilter(this);
  // This margin matches the 2 * ToPixels(15) that ShowContent adds to the window's size.
  panel_->move(ToPixels(15), ToPixels(15));
  if (look.pointSize > 0) {
    QFont f = panel_->font();
    f.setPointSize(look.pointSize);
    panel_->setFont(f);
  }
  if (!look.tip.empty()) panel_->setToolTip(FromCodePage(look.tip));
  // One shot, 100 ms after the panel takes focus, hands focus back to the drawing; a new focus-in
  // restarts it.
  focusBack_.setSingleShot(true);
  focusBack_.setInterval(100);
  connect(&focusBack_, &QTimer::timeout, this, [this] {
    if (drawing_ != nullptr) {
      drawing_->activateWindow();
      drawing_->setFocus();
    }
  });
}

void AnalyseWindow::ShowContent(const ReportWindowContent& content) {
  setWindowTitle(FromCodePage(content.caption));
  QStringList lines;
  const QFontMetrics fm(panel_->font());
  int widest = 0;
  for (const std::string& line : content.lines) {
    lines << FromCodePage(line);
    // The widest line is measured in pixels with the panel's font.
    widest = std::max(widest, fm.horizontalAdvance(lines.back()));
  }
  panel_->setPlainText(lines.join('\n'));
  // The window's own font gives the line height; the margins are the text box's frame.
  const double tp = TwipsPerPixel();
  const ReportWindowSize size =
      ReportWindowLayout(widest, static_cast<int>(lines.size()), fm.lineSpacing(), tp, tp);
  // The frame width plus the document margin, on both sides.
  const int frame =
      2 * (panel_->frameWidth() + static_cast<int>(panel_->document()->documentMargin()));
  panel_->setFixedSize(ToPixels(size.panelWidth) + frame, ToPixels(size.panelHeight) + frame);
  // Wide enough for its caption, which a narrow report would cut to "A…e".
  setFixedSize(std::max(panel_->width() + 2 * ToPixels(15), TitleWidth(*this)),
               panel_->height() + 2 * ToPixels(15));
  // The window is shown only when hidden, but raised at every report.
  if (!isVisible()) show();
  // An edge off the screen comes back at every report.
  if (x() < 0 || y() < 0) move(std::max(0, x()), std::max(0, y()));
  raise();
}

void AnalyseWindow::SetPanelPointer(int pointer) {
  // The custom pointer sets the help cursor on both the viewport and the window; otherwise the
  // viewport gets an arrow and the window's cursor is unset.
  if (pointer == kCustomPointer) {
    panel_->viewport()->setCursor(Qt::WhatsThisCursor);
    setCursor(Qt::WhatsThisCursor);
  } else {
    panel_->viewport()->setCursor(Qt::ArrowCursor);
    unsetCursor();
  }
}

void AnalyseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placement happens once, on the first show; later shows keep the window where it is.
  if (!placed_) Place();
}

void AnalyseWindow::Place() {
  // The flag is set before the screen check, so a missing screen is not retried at every show.
  placed_ = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const DialogPlace place =
      PositionDialog(user_, "frmAnalyse", ToTwips(area.width()), ToTwips(area.height()),
                     ToTwips(frameGeometry().width()), ToTwips(frameGeometry().height()));
  // A negative remembered place is moved onto the screen's edge.
  PlaceDialog(*this, std::max(0, ToPixels(place.left)), std::max(0, ToPixels(place.top)));
}

void AnalyseWindow::SavePlace() {
  SaveDialogPosition(user_, "frmAnalyse", RememberedPlace(*this));
}

void AnalyseWindow::Copy() {
  copyReportToClipboard(pick_);
  // A short flash in the highlight colour says the text was taken.
  const QPalette before = panel_->palette();
  QPalette flash = before;
  flash.setColor(QPalette::Base, flash.color(QPalette::Highlight));
  panel_->setPalette(flash);
  // The earlier palette is restored after 200 ms; the timer is tied to panel_, so it does not fire
  // once the panel is gone.
  QTimer::singleShot(200, panel_, [this, before] { panel_->setPalette(before); });
}

void AnalyseWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The place is saved whenever the visible window loses activation.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) SavePlace();
}

bool AnalyseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    Copy();
    // Double clicks are consumed here and not passed on.
    return true;
  }
  // Only the panel's own focus-in starts the hand-back, not the viewport's.
  if (watched == panel_ && event->type() == QEvent::FocusIn) focusBack_.start();
  return QWidget::eventFilter(watched, event);
}

}  // namespace plenmar
