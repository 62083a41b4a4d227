// Pixel-exact drawing on the window's image: own line and circle rasterisers for 1-pixel
// pens (so the end pixel and the raster modes behave as the picture box's), QPainter for wide
// pens and text.
#include "image_surface.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "log_font.h"
#include "platform/atomic_file.h"
#include "platform/large_block.h"
#include "qt_ui.h"

namespace plenmar {

namespace {

// Cosmetic pen patterns as the platform draws them: on and off runs in pixels.
constexpr int kDotPattern[] = {3, 3};
constexpr int kDashDotPattern[] = {9, 6, 3, 6};

QPainter::CompositionMode CompositionFor(int mode) {
  switch (mode) {
    case kNotXorPen:
      return QPainter::RasterOp_NotSourceXorDestination;
    case kMergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    default:
      return QPainter::CompositionMode_Source;
  }
}

// Cuts a segment to the rectangle [x0, x1] x [y0, y1]; false when nothing is left.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
                 double y1) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double sx = ax, sy = ay;
  ax = sx + t0 * dx, ay = sy + t0 * dy;
  bx = sx + t1 * dx, by = sy + t1 * dy;
  return true;
}

}  // namespace

namespace {
struct PictureBlock {
  void* block;
  size_t bytes;
};

// A picture on memory in huge pages: it is filled at once, and page by page a drawing's
// picture costs hundreds of page faults.
QImage NewPicture(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const size_t bytes = size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height);
  auto* info = new PictureBlock{AllocateLargeBlock(bytes), bytes};
  return QImage(
      static_cast<uchar*>(info->block), width, height, qsizetype{4} * width, QImage::Format_RGB32,
      [](void* p) {
        auto* picture = static_cast<PictureBlock*>(p);
        FreeLargeBlock(picture->block, picture->bytes);
        delete picture;
      },
      info);
}
}  // namespace

QRgb ToQRgb(Colour c) {
  const uint32_t v = static_cast<uint32_t>(c);
  return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
              static_cast<int>((v >> 16) & 0xFF));
}

Colour FromQRgb(QRgb rgb) {
  return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

ImageSurface::ImageSurface(int width, int height) : image_(NewPicture(width, height)) {
  image_.fill(Qt::white);
  logicalWidth_ = image_.width();
  logicalHeight_ = image_.height();
  takeBits();
}

ImageSurface::~ImageSurface() {
  endPainting();
}

void ImageSurface::takeBits() {
  endPainting();
  width_ = image_.width();
  height_ = image_.height();
  bits_ = image_.bits();
  bytesPerLine_ = image_.bytesPerLine();
}

void ImageSurface::Refresh() {
  // The painter writes straight into the image, so what was drawn is already there.
  ++refreshCount_;
  if (onRefresh) onRefresh();
}

QPainter& ImageSurface::painter() {
  if (!painter_) {
    takeBits();
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, smooth_);
  }
  return *painter_;
}

void ImageSurface::endPainting() {
  if (painter_) {
    painter_->end();
    painter_.reset();
    painterFont_ = nullptr;
    painterColourSet_ = false;
  }
}

void ImageSurface::resize(int width, int height) {
  resize(width, height, ratio_);
}

void ImageSurface::resize(int width, int height, double ratio) {
  endPainting();
  ratio_ = ratio >= 1 && ratio <= 8 ? ratio : 1;
  logicalWidth_ = std::max(width, 1);
  logicalHeight_ = std::max(height, 1);
  image_ = NewPicture(static_cast<int>(std::ceil(logicalWidth_ * ratio_)),
                      static_cast<int>(std::ceil(logicalHeight_ * ratio_)));
  // The painter then takes window pixels and draws texts and wide pens at device resolution.
  image_.setDevicePixelRatio(ratio_);
  image_.fill(Qt::white);
  takeBits();
}

void ImageSurface::setSmooth(bool smooth) {
  if (smooth == smooth_) return;
  endPainting();
  smooth_ = smooth;
  // Fonts are made with or without antialiasing.
  fonts_.clear();
  lastEntry_ = nullptr;
}

int ImageSurface::Device(double x) const {
  if (ratio_ == 1) return static_cast<int>(std::clamp(x, -2e9, 2e9));
  return static_cast<int>(std::clamp(std::floor((x + 0.5) * ratio_), -2e9, 2e9));
}

void ImageSurface::Plot(int x, int y, QRgb pen) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  QRgb* px = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_) + x;
  switch (drawMode_) {
    case kNotXorPen:
      *px = 0xFF000000u | (~(pen ^ *px) & 0x00FFFFFFu);
      break;
    case kMergePenNot:
      *px = 0xFF000000u | ((pen | ~*px) & 0x00FFFFFFu);
      break;
    default:
      *px = 0xFF000000u | (pen & 0x00FFFFFFu);
      break;
  }
}

void ImageSurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
  const QRgb pen = ToQRgb(colour);
  if (drawWidth_ > 1) {
    WideLine(x1, y1, x2, y2, pen);
    return;
  }
  if (SmoothNow()) {
    SmoothLine(x1, y1, x2, y2, pen);
    return;
  }
  x1 = Device(x1), y1 = Device(y1), x2 = Device(x2), y2 = Device(y2);
  const int W = image_.width(), H = image_.height();
  // Very long segments are cut to a margin round the image first; what is drawn is the same.
  const long long span =
      std::llabs(static_cast<long long>(x2) - x1) + std::llabs(static_cast<long long>(y2) - y1);
  if (span > 4LL * (W + H) + 64) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!ClipSegment(ax, ay, bx, by, -2, -2, W + 1, H + 1)) return;
    const bool endInside = bx == x2 && by == y2;
    x1 = static_cast<int>(std::lround(ax)), y1 = static_cast<int>(std::lround(ay));
    const int ex = static_cast<int>(std::lround(bx)), ey = static_cast<int>(std::lround(by));
    if (!endInside) {
      // The clipped end is outside the image; step one beyond so it is drawn up to the edge.
      x2 = ex + (ex > x1 ? 1 : (ex < x1 ? -1 : 0));
      y2 = ey + (ey > y1 ? 1 : (ey < y1 ? -1 : 0));
    } else {
      x2 = ex, y2 = ey;
    }
  }
  const int* pattern = nullptr;
  int patternSize = 0;
  if (drawStyle_ == DrawStyle::Dot) {
    pattern = kDotPattern;
    patternSize = 2;
  } else if (drawStyle_ == DrawStyle::DashDot) {
    pattern = kDashDotPattern;
    patternSize = 4;
  }
  // The pattern's runs are window pixels long.
  const int stretch = std::max(1, static_cast<int>(std::lround(ratio_)));
  int run = 0, left = pattern ? pattern[0] * stretch : 0;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  while (!(x == x2 && y == y2)) {
    if (!pattern || run % 2 == 0) Plot(x, y, pen);
    if (pattern && --left == 0) {
      run = (run + 1) % patternSize;
      left = pattern[run] * stretch;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void ImageSurface::SmoothLine(int x1, int y1, int x2, int y2, QRgb pen) {
  QPainter& p = painter();
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPen line(QColor(pen), 0, Qt::SolidLine, Qt::FlatCap);  // one device pixel
  if (drawStyle_ == DrawStyle::Dot) line.setDashPattern({3 * ratio_, 3 * ratio_});
  if (drawStyle_ == DrawStyle::DashDot)
    line.setDashPattern({9 * ratio_, 6 * ratio_, 3 * ratio_, 6 * ratio_});
  p.setPen(line);
  painterColourSet_ = false;
  p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void ImageSurface::WideLine(int x1, int y1, int x2, int y2, QRgb pen) {
  QPainter& p = painter();
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing, SmoothNow());
  p.setCompositionMode(CompositionFor(drawMode_));
  p.setPen(QPen(QColor(pen), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painterColourSet_ = false;
  p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void ImageSurface::Dot(int x, int y, QRgb pen) {
  // The disc i*i + j*j <= r*r, one row at a time and only over the image: a band pen is up to
  // 32767 pixels wide, a thousand million pixels if every one were tried.
  x = Device(x), y = Device(y);
  const double r = drawWidth_ * ratio_ / 2.0;
  const long long reach = static_cast<long long>(std::ceil(r));
  const long long top = std::max(-reach, -static_cast<long long>(y));
  const long long bottom = std::min(reach, static_cast<long long>(height_) - 1 - y);
  for (long long j = top; j <= bottom; ++j) {
    const double room = r * r - static_cast<double>(j * j);
    if (room < 0) continue;
    long long half = static_cast<long long>(std::sqrt(room));
    while (static_cast<double>((half + 1) * (half + 1)) <= room) ++half;
    while (half > 0 && static_cast<double>(half * half) > room) --half;
    const long long left = std::max(-half, -static_cast<long long>(x));
    const long long right = std::min(half, static_cast<long long>(width_) - 1 - x);
    for (long long i = left; i <= right; ++i)
      Plot(x + static_cast<int>(i), y + static_cast<int>(j), pen);
  }
}

void ImageSurface::PSet(int x, int y, Colour colour) {
  const QRgb pen = ToQRgb(colour);
  if (drawWidth_ <= 1) {
    Plot(Device(x), Device(y), pen);
  } else {
    Dot(x, y, pen);
  }
}

void ImageSurface::Circle(double cx, double cy, double radius, Colour colour) {
  const QRgb pen = ToQRgb(colour);
  if (SmoothNow() && std::fabs(radius) < 1e6) {
    QPainter& p = painter();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(pen), 0));
    p.setBrush(Qt::NoBrush);
    painterColourSet_ = false;
    p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), std::fabs(radius), std::fabs(radius));
    p.setRenderHint(QPainter::Antialiasing, false);
    return;
  }
  if (ratio_ != 1) {
    cx = (cx + 0.5) * ratio_ - 0.5;
    cy = (cy + 0.5) * ratio_ - 0.5;
    radius *= ratio_;
  }
  // A circle that cannot touch the image draws nothing (and its size could overflow below).
  const double reach = std::fabs(radius) + 1;
  if (!(cx + reach >= 0 && cx - reach < width_ && cy + reach >= 0 && cy - reach < height_)) return;
  // The apertures drawn as circles are at most a thousand pixels; far past that the integer
  // steps below would overflow.
  if (!(reach < 1e8)) return;
  const int r = static_cast<int>(std::lround(std::fabs(radius)));
  const int x0 = static_cast<int>(std::lround(cx)), y0 = static_cast<int>(std::lround(cy));
  // Midpoint circle; each pixel once so that not-xor circles erase themselves. Only pixels on
  // the image are kept for that test.
  std::vector<std::pair<int, int>> points;
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    for (auto [px, py] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
      if (x0 + px >= 0 && x0 + px < width_ && y0 + py >= 0 && y0 + py < height_)
        points.emplace_back(x0 + px, y0 + py);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  for (auto [px, py] : points) Plot(px, py, pen);
}

void ImageSurface::Clear(Colour backColour) {
  endPainting();
  image_.fill(ToQRgb(backColour));
  takeBits();
}

const QFont& ImageSurface::fontFor(const LogFont& lf) {
  return entryFor(lf).font;
}

ImageSurface::FontEntry& ImageSurface::entryFor(const LogFont& lf) {
  if (lastEntry_ != nullptr && lf == lastFont_) return *lastEntry_;
  lastFont_ = lf;
  lastEntry_ = &entryForKey(lf);
  return *lastEntry_;
}

ImageSurface::FontEntry& ImageSurface::entryForKey(const LogFont& lf) {
  const auto key = std::make_tuple(lf.height, lf.width, lf.weight, lf.face);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return *it->second;
  QFont base(FromCodePage(lf.face));
  base.setStyleStrategy(smooth_ ? QFont::PreferAntialias : QFont::NoAntialias);
  base.setHintingPreference(QFont::PreferFullHinting);
  const QFont f = SizedFont(base, lf);
  // Measured as without smooth lines, so layouts and exports do not change with the choice.
  QFont measured = f;
  measured.setStyleStrategy(QFont::NoAntialias);
  auto entry = std::unique_ptr<FontEntry>(new FontEntry{f, QFontMetrics(measured), {}, {}});
  return *fonts_.emplace(key, std::move(entry)).first->second;
}

void ImageSurface::TextOut(int x, int y, const std::string& text, const LogFont& font,
                           Colour colour) {
  if (text.empty()) return;
  FontEntry& e = entryFor(font);
  QPainter& p = painter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (painterFont_ != &e) {
    p.setFont(e.font);
    painterFont_ = &e;
  }
  const QRgb rgb = ToQRgb(colour);
  if (!painterColourSet_ || rgb != painterColour_) {
    p.setPen(QColor(rgb));
    painterColour_ = rgb;
    painterColourSet_ = true;
  }
  auto it = e.laidOut.find(text);
  if (it == e.laidOut.end()) {
    if (e.laidOut.size() > 4096) e.laidOut.clear();
    QStaticText shaped(FromCodePage(text));
    shaped.setTextFormat(Qt::PlainText);
    shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    shaped.prepare(QTransform(), e.font);
    it = e.laidOut.emplace(text, std::move(shaped)).first;
  }
  if (font.escapement == 0) {
    p.resetTransform();
    p.drawStaticText(x, y, it->second);
  } else {
    p.resetTransform();
    p.translate(x, y);
    p.rotate(-font.escapement / 10.0);
    p.drawStaticText(0, 0, it->second);
  }
}

TextExtent ImageSurface::MeasureText(const std::string& text, const LogFont& font) {
  FontEntry& e = entryFor(font);
  auto it = e.extents.find(text);
  if (it != e.extents.end()) return it->second;
  if (e.extents.size() > 4096) e.extents.clear();
  const TextExtent extent{e.metrics.horizontalAdvance(FromCodePage(text)), e.metrics.height()};
  e.extents.emplace(text, extent);
  return extent;
}

namespace {
// Drawings are large flat areas: light compression is nearly as small and several times faster.
constexpr int kPngQuality = 80;
}  // namespace

bool ImageSurface::save(QIODevice* device, const char* format) {
  // An image with a painter still open on it would be copied whole to be written.
  endPainting();
  return image_.save(device, format, qstrcmp(format, "PNG") == 0 ? kPngQuality : -1);
}

bool ImageSurface::save(const QString& path, const char* format) {
  // Made in memory and written through the one replacing write, never half a file.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  return buffer.open(QIODevice::WriteOnly) && save(&buffer, format) &&
         WriteFileReplacing(QFile::encodeName(path).toStdString(), bytes.toStdString());
}

}  // namespace plenmar
