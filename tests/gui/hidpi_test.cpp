// The window on a screen at 200 % (two device pixels to each window pixel): the picture has
// the device pixels, lines are one device pixel wide, picks land where clicked, and a capture
// is the picture at device resolution.
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include "analyse_window.h"
#include "app/viewer.h"
#include "application.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "main_window.h"
#include "test_home.h"

using namespace plenmar;

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void thePictureHasTheDevicePixels() {
    TestHome home;
    home.Write("Part.GEO",
               "WINDOW##,0,10,0,10,100,200,4,0,0,0,1\r\n"
               "LINE,0,0,0,30,20,0,12,0\r\n"
               "LINE,0,0,0,30,0,0,12,0\r\n");
    Application app;
    QVERIFY(!app.Start(home.path("Part.GEO").toStdString()).has_value());
    DrawingWidget& drawing = app.window()->drawing();
    QCOMPARE(drawing.devicePixelRatioF(), 2.0);
    const QImage& picture = drawing.surface().image();
    QCOMPARE(picture.size(), drawing.size() * 2);
    QCOMPARE(drawing.surface().ScaleWidth(), drawing.width());
    // The horizontal line at window row 200 is one device pixel high, at device row 401.
    const QRgb line = picture.pixel(2 * 150 + 1, 401) & 0xFFFFFF;
    QVERIFY(line != (picture.pixel(2 * 150 + 1, 400) & 0xFFFFFF));
    QVERIFY(line != (picture.pixel(2 * 150 + 1, 402) & 0xFFFFFF));
    // Ctrl+B: the picture at device resolution.
    QTest::keyClick(&drawing, Qt::Key_B, Qt::ControlModifier);
    const QImage saved(home.path("install/Bitmaps/Part.bmp"), "BMP");
    QCOMPARE(saved.size(), picture.size());
    // A click on the sloping line, in window pixels, finds it.
    app.window()->action("mnuDAnalyse")->trigger();
    const QPoint at(100 + 4 * 15, 200 - 4 * 10);  // the drawing point (15, 10)
    for (QEvent::Type type :
         {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, QPointF(at), drawing.mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(&drawing, &e);
    }
    QTRY_VERIFY(app.window()->analyseWindow().isVisible());
    QVERIFY(app.window()->analyseWindow().panel().toPlainText().contains("Element:1"));
  }
};

PLENMAR_GUI_TEST_WITH_SETUP(HiDpiTest, "hidpi_test", [] { qputenv("QT_SCALE_FACTOR", "2"); });

#include "hidpi_test.moc"
