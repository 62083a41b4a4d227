// Tests of the image surface under pens and circles far larger than the image: the pixels on
// the image are the disc's and the circle's, and nothing off it is visited.
#include <QtTest>

#include "gui_test_registry.h"
#include "image_surface.h"
#include "settings/options.h"

using namespace plenmar;

namespace {
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlue = Rgb(0, 0, 255);

bool IsBlue(const ImageSurface& s, int x, int y) {
  return (s.image().pixel(x, y) & 0xFFFFFFu) == (qRgb(0, 0, 255) & 0xFFFFFFu);
}
}  // namespace

class ImageSurfaceBoundsTest : public QObject {
  Q_OBJECT

 private slots:
  // A wide dot is the disc i*i + j*j <= (w/2)^2, also where the image cuts it.
  void wideDotsAreTheirDisc() {
    for (int width : {2, 3, 5, 8, 13, 40}) {
      for (QPoint at : {QPoint(15, 12), QPoint(0, 0), QPoint(29, 3), QPoint(-6, 20)}) {
        ImageSurface s(30, 24);
        s.Clear(kWhite);
        s.SetDrawWidth(width);
        s.PSet(at.x(), at.y(), kBlue);
        const double r = width / 2.0;
        for (int y = 0; y < 24; ++y)
          for (int x = 0; x < 30; ++x) {
            const int i = x - at.x(), j = y - at.y();
            QCOMPARE(IsBlue(s, x, y), i * i + j * j <= r * r);
          }
      }
    }
  }

  // The band pen of a 10000-unit half-width: 32767 pixels, drawn in a blink and covering the
  // image (it took six seconds when every pixel of the disc was tried).
  void aBandPenWiderThanTheImageFillsIt() {
    ImageSurface s(64, 48);
    s.Clear(kWhite);
    s.SetDrawWidth(32767);
    s.PSet(10, 10, kBlue);
    QVERIFY(IsBlue(s, 0, 0));
    QVERIFY(IsBlue(s, 63, 47));
  }

  // A circle as large as the pick aperture may get still draws its arc across the image, and one
  // of a thousand million pixels returns at once without storing its points.
  void hugeCirclesDrawOnlyWhatCrossesTheImage() {
    ImageSurface s(64, 48);
    s.Clear(kWhite);
    s.Circle(32, 1024, 1000, kBlue);
    QVERIFY(IsBlue(s, 32, 24));
    ImageSurface t(64, 48);
    t.Clear(kWhite);
    t.Circle(32, 24, 1e9, kBlue);
    QVERIFY(!IsBlue(t, 32, 24));
  }
};

PLENMAR_GUI_TEST(ImageSurfaceBoundsTest, "image_surface_bounds_test");
#include "image_surface_bounds_test.moc"
