// Tests of the window's image surface: raster modes, the end-pixel rule, pen styles and fonts,
// by probing pixels.
#include <QFontInfo>
#include <QSet>
#include <QtTest>

#include "app/viewer.h"
#include "gui_test_registry.h"
#include "image_surface.h"
#include "platform/headless_ui.h"
#include "settings/options.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

using namespace plenmar;

namespace {
// The grey background most tests work their expected raster-mode colours from.
constexpr Colour kGrey = Rgb(192, 192, 192);
constexpr Colour kRed = Rgb(255, 0, 0);

// Masks off the alpha byte, so pixels compare by colour alone.
QRgb Px(const ImageSurface& s, int x, int y) {
  return s.image().pixel(x, y) & 0xFFFFFFu;
}
// The expected colour, masked the same way as Px so both sides of a comparison match.
QRgb Q(int r, int g, int b) {
  return qRgb(r, g, b) & 0xFFFFFFu;
}

// A clock pinned at zero, so a Viewer built in a test sees the same time on every run.
class FixedClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 0; }
};
}  // namespace

class ImageSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void lineLeavesOutItsEndPixel() {
    ImageSurface s(40, 30);
    s.Clear(kGrey);
    // Horizontal line from x 10 to x 20: pixels 10 to 19 are red and 20, the end, keeps the grey.
    s.Line(10, 10, 20, 10, kRed);
    QCOMPARE(Px(s, 10, 10), Q(255, 0, 0));
    QCOMPARE(Px(s, 19, 10), Q(255, 0, 0));
    QCOMPARE(Px(s, 20, 10), Q(192, 192, 192));
  }

  void lineAndPSetLightTheEndOnceInNotXor() {
    ImageSurface s(40, 30);
    s.Clear(kGrey);
    s.SetDrawMode(kNotXorPen);
    s.Line(10, 10, 20, 15, 0);
    // The line leaves out (20, 15) and PSet lights it, so each pixel is inverted exactly once; a
    // doubled end would turn it back to grey.
    s.PSet(20, 15, 0);
    // Black pen over grey in not-xor: NOT (0 XOR 192) = 63, once per pixel.
    QCOMPARE(Px(s, 10, 10), Q(63, 63, 63));
    QCOMPARE(Px(s, 20, 15), Q(63, 63, 63));
  }

  void notXorTwiceRestoresThePicture() {
    ImageSurface s(120, 90);
    s.Clear(kGrey);
    s.Line(0, 0, 119, 89, kRed);  // something to draw over
    const QImage before = s.image().copy();
    s.SetDrawMode(kNotXorPen);
    // The same figures drawn twice in not-xor must cancel pixel for pixel, including wide dots,
    // dashed lines and circles.
    for (int pass = 0; pass < 2; ++pass) {
      // Reset at the top of each pass, because the first pass ends at width 5.
      s.SetDrawWidth(1);
      s.SetDrawStyle(DrawStyle::Solid);
      s.Line(5, 80, 110, 3, Rgb(0, 0, 255));
      s.Line(60, 5, 60, 85, 0);
      s.SetDrawStyle(DrawStyle::DashDot);
      s.Line(0, 45, 119, 45, 0);
      s.SetDrawStyle(DrawStyle::Solid);
      s.Circle(60, 45, 20, 0);
      s.PSet(30, 30, kRed);
      s.SetDrawWidth(5);
      s.PSet(90, 20, 0);
      s.Line(20, 70, 100, 70, Rgb(0, 128, 0));
    }
    QCOMPARE(s.image(), before);
  }

  void mergePenNotOrsThePenWithTheInverse() {
    ImageSurface s(10, 10);
    s.Clear(kGrey);
    s.SetDrawMode(kMergePenNot);
    s.PSet(5, 5, kRed);
    // The pen is ORed with the inverted grey (63): 255|63, 0|63 and 0|63 give (255, 63, 63).
    QCOMPARE(Px(s, 5, 5), Q(255, 63, 63));
  }

  void dottedPenRunsThreeOnThreeOff() {
    ImageSurface s(20, 5);
    s.Clear(Rgb(255, 255, 255));
    s.SetDrawStyle(DrawStyle::Dot);
    s.Line(0, 2, 19, 2, 0);
    const QRgb black = Q(0, 0, 0), white = Q(255, 255, 255);
    // Dot style: three pixels lit, three unlit, starting lit at x 0.
    const QRgb expected[] = {black, black, black, white, white, white, black, black, black, white};
    for (int x = 0; x < 10; ++x) QCOMPARE(Px(s, x, 2), expected[x]);
  }

  void wideDotIsRound() {
    ImageSurface s(20, 20);
    s.Clear(Rgb(255, 255, 255));
    s.SetDrawWidth(5);
    s.PSet(10, 10, 0);
    QCOMPARE(Px(s, 10, 10), Q(0, 0, 0));
    // Width 5 gives radius 2.5: (12, 10) is 2 away and lit, while (12, 12), about 2.83 away, and
    // (13, 10), 3 away, stay white.
    QCOMPARE(Px(s, 12, 10), Q(0, 0, 0));
    QCOMPARE(Px(s, 12, 12), Q(255, 255, 255));
    QCOMPARE(Px(s, 13, 10), Q(255, 255, 255));
  }

  void hugeCoordinatesAreCutNotWalked() {
    ImageSurface s(50, 50);
    s.Clear(Rgb(255, 255, 255));
    // Endpoints two thousand million pixels out must be clipped to the image rather than stepped
    // through; both ends of row 25 come out black.
    s.Line(-2000000000, 25, 2000000000, 25, 0);
    QCOMPARE(Px(s, 0, 25), Q(0, 0, 0));
    QCOMPARE(Px(s, 49, 25), Q(0, 0, 0));
  }

  void arialResolvesToAMetricCompatibleFace() {
    ImageSurface s(10, 10);
    LogFont f;
    f.height = -20;
    f.width = 9;
    f.face = "Arial";
    // Arial is asked for and Liberation Sans expected; the extent bounds are wide enough to allow
    // for that face's metrics.
    QCOMPARE(QFontInfo(s.fontFor(f)).family(), QString("Liberation Sans"));
    const TextExtent e = s.MeasureText("HOLE 10", f);
    QVERIFY(e.cx > 40 && e.cx < 120);
    QVERIFY(e.cy >= 20 && e.cy <= 26);
  }

  void textIsWrittenBelowAndRightOfItsCorner() {
    ImageSurface s(120, 60);
    s.Clear(Rgb(255, 255, 255));
    LogFont f;
    f.height = -30;
    f.face = "Arial";
    s.TextOut(20, 10, "H", f, 0);
    int dark = 0, above = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x) {
        if (Px(s, x, y) != Q(255, 255, 255)) {
          ++dark;
          // Any ink above row 10 or left of column 20 means the corner is not the text's top left.
          if (y < 10 || x < 20) ++above;
        }
      }
    QVERIFY(dark > 50);
    QCOMPARE(above, 0);
  }

  void turnedTextRunsUpwardsRightOfItsCorner() {
    ImageSurface s(100, 100);
    s.Clear(Rgb(255, 255, 255));
    LogFont f;
    f.height = -20;
    // Escapement is in tenths of a degree: 900 is a quarter turn, so the text runs upward from
    // (20, 80).
    f.escapement = 900;
    s.TextOut(20, 80, "LONG", f, 0);
    int dark = 0, outside = 0, highest = 100;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (Px(s, x, y) != Q(255, 255, 255)) {
          ++dark;
          if (x < 20 || y > 80) ++outside;
          highest = std::min(highest, y);
        }
    QVERIFY(dark > 50);
    QCOMPARE(outside, 0);
    QVERIFY(highest < 50);  // four letters reach well above the corner
  }

  void aRedrawPaintsTheDrawingIntoTheImage() {
    HeadlessUi ui;
    FixedClock clock;
    Viewer v(ui, clock);
    ImageSurface s(200, 100);
    // The view takes its size from the 200 by 100 surface before the origin is set at its centre.
    readViewSize(v.view, s);
    v.view.cur().scale = 1;
    v.view.cur().originX = 100;
    v.view.cur().originY = 50;
    // With scale 1 and the origin at (100, 50), drawing y 20 falls on image row 30, where the
    // check at (60, 30) finds the line.
    v.cur = CurrentElement{};
    v.cur.CurKind = kLine;
    v.cur.CurPen = 12;
    v.cur.CurCoord = {0, -80, 20, 0, 80, 20, 0};
    // ElementCount is raised first, so SaveElement stores the line at the new last index.
    ++v.store.ElementCount;
    SaveElement(v.storeContext(), v.store.ElementCount);
    redrawAll(v, s);
    QCOMPARE(Px(s, 60, 30), Q(255, 0, 0));      // on the line, pen 12 is light red
    QCOMPARE(Px(s, 60, 31), Q(192, 192, 192));  // the background below it
    QCOMPARE(Px(s, 100, 40), Q(63, 63, 63));    // the y axis, not-xor black over grey
    QCOMPARE(Px(s, 103, 53), Q(63, 63, 63));    // the origin circle, below right
  }

  // At two device pixels to the window pixel: the measures stay in window pixels, a thin line
  // is one device pixel wide, pens and texts twice as large.
  void aHiDpiImageDrawsAtDevicePixels() {
    ImageSurface s(1, 1);
    // 60 by 40 window pixels at ratio 2: ScaleWidth and ScaleHeight report window pixels, while
    // the image holds 120 by 80 device pixels.
    s.resize(60, 40, 2);
    QCOMPARE(s.ScaleWidth(), 60);
    QCOMPARE(s.ScaleHeight(), 40);
    QCOMPARE(s.image().size(), QSize(120, 80));
    s.Clear(kGrey);
    s.Line(10, 10, 30, 10, kRed);
    // The window pixel (10, 10) has the device pixel (21, 21) at its centre.
    QCOMPARE(Px(s, 21, 21), Q(255, 0, 0));
    QCOMPARE(Px(s, 40, 21), Q(255, 0, 0));
    QCOMPARE(Px(s, 21, 20), Q(192, 192, 192));
    QCOMPARE(Px(s, 21, 22), Q(192, 192, 192));
    // Not-xor figures still take themselves away.
    const QImage before = s.image().copy();
    s.SetDrawMode(kNotXorPen);
    s.Line(5, 5, 50, 30, kRed);
    s.Circle(30, 20, 8, kRed);
    s.Line(5, 5, 50, 30, kRed);
    s.Circle(30, 20, 8, kRed);
    QCOMPARE(s.image(), before);
    s.SetDrawMode(kCopyPen);
    // A pen three window pixels wide is six device pixels wide.
    s.SetDrawWidth(3);
    s.Line(10, 30, 50, 30, kRed);
    int thick = 0;
    // Samples column 60 over device rows 50 to 69, around window row 30 (device rows 60 and 61); 5
    // to 7 allows for how the round pen meets the grid.
    for (int y = 50; y < 70; ++y)
      if (Px(s, 60, y) == Q(255, 0, 0)) ++thick;
    QVERIFY2(thick >= 5 && thick <= 7, qPrintable(QString::number(thick)));
  }

  void aTextAtTwiceTheDevicePixelsIsTwiceAsTall() {
    LogFont font;
    font.face = "Liberation Sans";
    font.height = -12;
    auto inkHeight = [&](double ratio) {
      ImageSurface s(1, 1);
      s.resize(80, 30, ratio);
      s.Clear(kGrey);
      s.TextOut(5, 5, "Hg", font, kRed);
      int top = -1, bottom = -1;
      for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x)
          if (Px(s, x, y) != Q(192, 192, 192)) {
            if (top < 0) top = y;
            bottom = y;
          }
      return bottom - top + 1;
    };
    ImageSurface hi(1, 1);
    hi.resize(80, 30, 2);
    // MeasureText reports window pixels, so the extent must not change with the ratio.
    QCOMPARE(hi.MeasureText("Hg", font).cy, ImageSurface(80, 30).MeasureText("Hg", font).cy);
    const int one = inkHeight(1), two = inkHeight(2);
    // Ink at ratio 2 must be within two device pixels of twice the height at ratio 1, allowing for
    // rounding.
    QVERIFY2(two >= 2 * one - 2 && two <= 2 * one + 2,
             qPrintable(QString("%1 and %2").arg(one).arg(two)));
  }

  // Smooth lines blend their edges; the exact pens (not-xor) stay exact.
  void smoothLinesAreAntialiasedButNotXorStaysExact() {
    // Counts the distinct colours in the image after one slanted line is drawn.
    auto colours = [](bool smooth) {
      ImageSurface s(60, 40);
      s.setSmooth(smooth);
      s.Clear(Rgb(255, 255, 255));
      s.Line(2, 3, 55, 35, Rgb(0, 0, 0));
      QSet<QRgb> seen;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) seen.insert(Px(s, x, y));
      return seen.size();
    };
    // Without smoothing only white and black appear; with it, blended edge shades add more.
    QCOMPARE(colours(false), 2);
    QVERIFY(colours(true) > 2);
    ImageSurface s(60, 40);
    s.setSmooth(true);
    s.Clear(kGrey);
    const QImage before = s.image().copy();
    s.SetDrawMode(kNotXorPen);
    s.Line(2, 3, 55, 35, kRed);
    // With smoothing on, a repeated not-xor line must still restore the image exactly.
    s.Line(2, 3, 55, 35, kRed);
    QCOMPARE(s.image(), before);
  }
};

PLENMAR_GUI_TEST(ImageSurfaceTest, "image_surface_test");
#include "image_surface_test.moc"
