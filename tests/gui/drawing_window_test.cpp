// The drawing window under real mouse, wheel and key events: Zoom Window, the pan, the
// readout, the pop-up menu, the shortcut keys and the captures.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <fstream>

#include "analyse_window.h"
#include "app_session.h"
#include "application.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "title_width.h"
#include "view/view_mapping.h"

using namespace plenmar;

namespace {

// A fresh home and a small drawing shown at a known view: origin (100, 200), scale 4.
struct Session : AppSession {
  // Every Session writes Part.GEO from kPartGeo before starting, so each test opens at origin
  // (100, 200) and scale 4.
  Session() { Write("Part.GEO", kPartGeo); }
  bool Start() { return StartOn("Part.GEO"); }

  // Aims the shared helper at this session's drawing, with points in the drawing's own
  // coordinates.
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
    AppSession::Mouse(drawing(), type, button, buttons, at);
  }
  // Moves to the start point first, so the press lands where the pointer already is. The held
  // button is carried by both moves and cleared on release, which is how the widget tells a drag
  // from a hover. The midpoint gives one move inside the drag.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
    Mouse(QEvent::MouseButtonPress, button, button, from);
    Mouse(QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    Mouse(QEvent::MouseMove, Qt::NoButton, button, to);
    Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, to);
  }
  // Returns a copy, so later drawing on the surface cannot change a picture already taken.
  QImage Picture() { return drawing().surface().image().copy(); }
};

// Returns -1 when the sizes differ, otherwise the count of pixels whose RGB differs; alpha is
// masked off so that format differences do not count.
int Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
  return n;
}

}  // namespace

class DrawingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Pressing Z arms Zoom Window at the current pointer, and the drag picks both corners. W then
  // goes back to scale 4 and must give the first picture pixel for pixel.
  void zoomWindowByKeyAndDragThenLastGoesBack() {
    Session s;
    QVERIFY(s.Start());
    const QImage first = s.Picture();
    s.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(90, 150));
    QTest::keyClick(&s.drawing(), Qt::Key_Z);
    QCOMPARE(s.v().pointer.mode, PointerMode::WindowArmed);
    QCOMPARE(s.app.window()->statusPanel().text(), QString(" Pick first position for Window"));
    s.Drag(Qt::LeftButton, QPoint(90, 150), QPoint(180, 210));
    QCOMPARE(s.v().pointer.mode, PointerMode::Idle);
    QVERIFY(s.v().view.cur().scale > 4);
    QTest::keyClick(&s.drawing(), Qt::Key_W);
    QCOMPARE(s.v().view.cur().scale, 4.f);
    QCOMPARE(Differences(s.Picture(), first), 0);
  }

  void middleDragPansByTheDrag() {
    Session s;
    QVERIFY(s.Start());
    // With live pan off, the drag moves the view only on release, without the shifted preview.
    s.v().options.LivePan = false;
    s.Drag(Qt::MiddleButton, QPoint(200, 150), QPoint(230, 120));
    // The drag moves by (+30, -30), so the origin goes from (100, 200) to (130, 170).
    QCOMPARE(s.v().view.cur().originX, 130.0);
    QCOMPARE(s.v().view.cur().originY, 170.0);
    // The line from (0, 0) now starts at the moved origin.
    QCOMPARE(s.Picture().pixel(130, 170) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  }

  void theReadoutFollowsThePointer() {
    Session s;
    QVERIFY(s.Start());
    // At (110, 180), X = (110 - 100) / 4 = 2.5 and Y = (200 - 180) / 4 = 5, each shown with four
    // decimals on its own line.
    s.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(110, 180));
    auto* box = s.app.window()->findChild<QLabel*>("MouseBox");
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QString("X2.5000\nY5.0000"));
    // The widest readouts show whole: the design's 66-pixel box cut "X120.182" and "X5182.10".
    const QFontMetrics fm(box->font());
    for (const QString& widest : {QString("X-8888.888"), QString("X888888888")})
      QVERIFY2(fm.horizontalAdvance(widest) <= box->contentsRect().width(), qPrintable(widest));
  }

  void aRightClickOpensThePopupWhoseEscapeCancels() {
    Session s;
    QVERIFY(s.Start());
    // Sets a pick step in progress, so that the Escape entry has something to cancel.
    s.v().picking.step = 1;
    s.Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(50, 60));
    QMenu& popup = s.app.window()->popupMenu();
    // The popup may show after a turn of the event loop, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(popup.isVisible());
    QStringList captions;
    for (QAction* a : popup.actions()) captions << a->text();
    QCOMPARE(captions,
             (QStringList{"&Escape", "&Continue", "&Redraw", "View XY", "View ISO", "Ro&tate"}));
    s.app.window()->action("mnuPopUpCancel")->trigger();
    // trigger() runs the action without going through the menu, so the popup is closed by hand.
    popup.hide();
    QCOMPARE(s.v().picking.step, int16_t{0});
  }

  void keysToggleTheAxisAndTheMenuFollows() {
    Session s;
    QVERIFY(s.Start());
    const bool before = s.v().draw.AxesVisible;
    QTest::keyClick(&s.drawing(), Qt::Key_A);
    QCOMPARE(s.v().draw.AxesVisible, !before);
    // The menu's check mark must follow a key-driven toggle and not only a menu click.
    QCOMPARE(s.app.window()->action("mnuWAxis")->isChecked(), !before);
  }

  void altLettersAreLeftToTheMenuBar() {
    Session s;
    QVERIFY(s.Start());
    const float scale = s.v().view.cur().scale;
    // With Alt held the drawing must ignore the letter, so the scale stays put.
    QTest::keyClick(&s.drawing(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(s.v().view.cur().scale, scale);
    QTest::keyClick(&s.drawing(), Qt::Key_D);
    QVERIFY(s.v().view.cur().scale != scale);
  }

  void ctrlBSavesThePictureAndBackspaceTheMetafile() {
    Session s;
    QVERIFY(s.Start());
    QTest::keyClick(&s.drawing(), Qt::Key_B, Qt::ControlModifier);
    // The bitmap is named after the drawing and goes under install/Bitmaps.
    const QString bmp = s.path("install/Bitmaps/Part.bmp");
    QVERIFY(QFile::exists(bmp));
    QImage saved(bmp, "BMP");
    // The saved file is converted to RGB32 because a BMP read back may come in another format.
    QCOMPARE(Differences(saved.convertToFormat(QImage::Format_RGB32), s.Picture()), 0);
    QTest::keyClick(&s.drawing(), Qt::Key_Backspace);
    QFile emf(s.path("install/Metafiles/Part.emf"));
    QVERIFY(emf.open(QIODevice::ReadOnly));
    const QByteArray head = emf.read(44);
    // Bytes 40 to 43 of an enhanced metafile header hold its " EMF" signature.
    QCOMPARE(head.mid(40, 4), QByteArray(" EMF"));
    // The metafile leaves the picture as it was.
    QCOMPARE(Differences(s.Picture(), saved.convertToFormat(QImage::Format_RGB32)), 0);
  }

  void theWheelZoomsAboutThePointer() {
    // Each case gives a wheel delta, the modifiers held and the scale expected afterwards.
    struct Case {
      QPoint delta;
      Qt::KeyboardModifiers modifiers;
      float scale;
    };
    // A notch zooms by 1.2, half a notch (a high-resolution wheel) at once by its share;
    // Ctrl+wheel is Double for each whole notch.
    for (const Case& c :
         {Case{QPoint(0, 120), Qt::NoModifier, 4.8f},
          Case{QPoint(0, 60), Qt::NoModifier, static_cast<float>(4 * std::sqrt(1.2))},
          Case{QPoint(0, 120), Qt::ControlModifier, 4 * 1.412f}}) {
      // A fresh session for each case, so every zoom starts from scale 4.
      Session s;
      QVERIFY(s.Start());
      const QPointF at(140, 160);
      // The world point under (140, 160) is u = (140 - 100) / 4 = 10 and w = (200 - 160) / 4 = 10.
      // After the zoom it must still map to (140, 160).
      const double u = (at.x() - 100) / 4, w = (200 - at.y()) / 4;
      QWheelEvent e(at, s.drawing().mapToGlobal(at), QPoint(), c.delta, Qt::NoButton, c.modifiers,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(&s.drawing(), &e);
      QCOMPARE(s.v().view.cur().scale, c.scale);
      int32_t sx = 0, sy = 0;
      worldToScreen(s.v().view, u, w, 0, sx, sy);
      QCOMPARE(sx, 140);
      QCOMPARE(sy, 160);
    }
  }

  void aLivePanShowsThePictureMovingAndEndsAsThePan() {
    Session s;
    QVERIFY(s.Start());
    const QImage before = s.Picture();
    s.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(200, 150));
    // The release is held back, so what is checked below is the window in the middle of a drag.
    s.Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(200, 150));
    s.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(230, 120));
    // What the window shows: the picture moved by (30, -30), the uncovered edge background.
    const QImage shown = s.drawing().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(s.Picture(), before);  // nothing drawn on the picture itself
    const int32_t back = s.v().colours.background();
    // The background value keeps red in its low byte, green next and blue above that, so it is
    // unpacked into a QRgb.
    const QRgb backColour = qRgb(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF);
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        // A shown pixel (x, y) comes from picture pixel (x - 30, y + 30). A source outside the
        // picture must show the background.
        const int fx = x - 30, fy = y + 30;
        const QRgb want = fx < before.width() && fx >= 0 && fy >= 0 && fy < before.height()
                              ? before.pixel(fx, fy)
                              : backColour;
        if ((shown.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) ++wrong;
      }
    QCOMPARE(wrong, 0);
    s.Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, QPoint(230, 120));
    // The release ends the pan with the same (+30, -30) as the pan without preview.
    QCOMPARE(s.v().view.cur().originX, 130.0);
    QCOMPARE(s.v().view.cur().originY, 170.0);
  }

  void arrowKeysPanAndHomeFits() {
    Session s;
    QVERIFY(s.Start());
    // The steps are fractions of the widget's size: an arrow moves the origin by width / 8, and
    // Shift with an arrow moves it by half a screen.
    const double w = s.drawing().width(), h = s.drawing().height();
    QTest::keyClick(&s.drawing(), Qt::Key_Left);
    QCOMPARE(s.v().view.cur().originX, 100 + w / 8);
    QTest::keyClick(&s.drawing(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(s.v().view.cur().originY, 200 - h / 2);
    QTest::keyClick(&s.drawing(), Qt::Key_Right);
    QTest::keyClick(&s.drawing(), Qt::Key_Up, Qt::ShiftModifier);
    // Each opposite key undoes its move exactly, and the scale stays 4 throughout.
    QCOMPARE(s.v().view.cur().originX, 100.0);
    QCOMPARE(s.v().view.cur().originY, 200.0);
    QCOMPARE(s.v().view.cur().scale, 4.f);
    QTest::keyClick(&s.drawing(), Qt::Key_Home);
    // A second session fitted with F gives the view that Home must match.
    Session fitted;
    QVERIFY(fitted.Start());
    QTest::keyClick(&fitted.drawing(), Qt::Key_F);
    QCOMPARE(s.v().view.cur().scale, fitted.v().view.cur().scale);
    QCOMPARE(s.v().view.cur().originX, fitted.v().view.cur().originX);
  }

  void analyseShowsTheReportAndADoubleClickCopiesIt() {
    Session s;
    QVERIFY(s.Start());
    s.app.window()->action("mnuDAnalyse")->trigger();
    QCOMPARE(s.app.window()->statusPanel().text(), QString(" Pick Element to Analyse"));
    // At (104, 197) the world point is (1, 0.75), next to the line from (0, 0) to (30, 20), which
    // is element 1.
    s.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(104, 197));
    s.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(104, 197));
    s.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(104, 197));
    AnalyseWindow& report = s.app.window()->analyseWindow();
    QTRY_VERIFY(report.isVisible());
    QCOMPARE(report.windowTitle(), QString("Analyse"));
    const QString shown =
        "Analyse\n[Line]\nElement:1\nColour:12\nXs:0.0\nYs:0.0\nXe:30.0\nYe:20.0\n"
        "Angle:33.6901\nLength:36.0555\nLayer 0";
    QCOMPARE(report.panel().toPlainText(), shown);
    QVERIFY2(report.panel().height() >= 11 * QFontMetrics(report.panel().font()).lineSpacing(),
             "every line of the report shows");
    // Its caption is not cut, and it is a tool window of the main window, not above every
    // window (it hid the program's own dialogs).
    QVERIFY(report.width() >= TitleWidth(report));
    QVERIFY(!(report.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(report.parentWidget(), static_cast<QWidget*>(s.app.window()));
    // An edge moved off the screen comes back at the next report.
    report.move(-40, -30);
    // A second pick while the command is still on shows the report again, pulling it back to (0,
    // 0).
    s.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(104, 197));
    s.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(104, 197));
    QCOMPARE(report.pos(), QPoint(0, 0));
    QTest::mouseDClick(report.panel().viewport(), Qt::LeftButton);
    // The copied text uses "\r\n" between lines, where the panel uses "\n".
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(shown).replace("\n", "\r\n"));
    // Escape ends the command; the next click reports nothing new.
    QTest::keyClick(&s.drawing(), Qt::Key_Escape);
    QCOMPARE(s.v().picking.command, PickCommand::None);
  }

  void screenCentreFromTheMenuTakesTheNextClick() {
    Session s;
    QVERIFY(s.Start());
    // The menu command waits for a click, and the clicked point (70, 80) becomes the new origin.
    s.app.window()->action("mnuWScreenCentre")->trigger();
    s.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(70, 80));
    s.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(70, 80));
    QCOMPARE(s.v().view.cur().originX, 70.0);
    QCOMPARE(s.v().view.cur().originY, 80.0);
  }

  // A dropped drawing is read, never taken: the source is told Copy (or Link), not the Move a
  // file manager would carry out by deleting the file; a source that offers only Move is refused.
  void aDropIsTakenAsACopyNeverAMove() {
    Session s;
    QVERIFY(s.Start());
    s.Write("Other.GEO", "LINE,0,0,0,5,5,0,12,0\r\n");
    std::vector<std::string> dropped;
    // Replacing onDrop records the file list instead of opening it, so each case checks only
    // whether the drop was accepted.
    s.drawing().onDrop = [&](const std::vector<std::string>& files) { dropped = files; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(s.path("Other.GEO"))});
    struct Case {
      Qt::DropActions offered;
      bool taken;
      Qt::DropAction action;
    };
    // The action is chosen by what is offered: Copy when offered, Link when only Move and Link
    // are, and a refusal when only Move is.
    const Case cases[] = {
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, true, Qt::CopyAction},
        {Qt::MoveAction | Qt::LinkAction, true, Qt::LinkAction},
        {Qt::MoveAction, false, Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
      // Cleared on each pass, so a refused drop cannot pass on the list of an earlier case.
      dropped.clear();
      QDragEnterEvent enter(QPoint(50, 50), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
      enter.setDropAction(Qt::MoveAction);  // what a plain drag from a file manager proposes
      QApplication::sendEvent(&s.drawing(), &enter);
      QCOMPARE(enter.isAccepted(), c.taken);
      if (c.taken) QCOMPARE(enter.dropAction(), c.action);
      QDropEvent drop(QPointF(50, 50), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
      // The drop proposes Move too, so the choice must be made again at drop time and not only on
      // enter.
      drop.setDropAction(Qt::MoveAction);
      QApplication::sendEvent(&s.drawing(), &drop);
      QCOMPARE(drop.isAccepted(), c.taken);
      QCOMPARE(dropped.size(), c.taken ? size_t{1} : size_t{0});
      if (c.taken) QCOMPARE(drop.dropAction(), c.action);
    }
  }
};

PLENMAR_GUI_TEST(DrawingWindowTest, "drawing_window_test");
#include "drawing_window_test.moc"
