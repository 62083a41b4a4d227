// The drawing window's painting, resizing and drops.
#include "drawing_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPainter>

namespace plenmar {

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent), surface_(1, 1) {
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  surface_.onRefresh = [this] { update(); };
}

void DrawingWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

void DrawingWidget::resizeEvent(QResizeEvent*) {
  surface_.resize(width(), height());
  if (onResized) onResized();
}

void DrawingWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DrawingWidget::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  acceptDropped(*event->mimeData());
}

void DrawingWidget::acceptDropped(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  if (onDrop && !files.empty()) onDrop(files);
}

}  // namespace plenmar
