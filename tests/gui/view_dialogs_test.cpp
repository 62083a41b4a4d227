// The rotation window and the font dialog in the real main window.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app_session.h"
#include "application.h"
#include "drawing_widget.h"
#include "fonts_dialog.h"
#include "gui_test_registry.h"
#include "platform/helper_maths.h"
#include "spin_dialog.h"
#include "title_width.h"

using namespace plenmar;

namespace {

// Writes a small drawing with a window line, one line and one text before any test starts. Start
// opens it through StartOn with false as its second argument.
struct Session : AppSession {
  Session() {
    Write("Part.GEO",
          "WINDOW##,0,10,0,10,100,200,4,0,0,0,1\r\n"
          "LINE,0,0,0,30,20,10,12,0\r\n"
          "TEXT,5,5,3,0;T\r\n");
  }
  bool Start() { return StartOn("Part.GEO", false); }
  // A missing file reads as an empty string. A "does not contain" check therefore also passes when
  // nothing was written at all.
  QString ReadFile(const QString& name) {
    QFile f(dir.path() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
};

// Runs `act` once a modal window is up and its event loop runs.
template <typename F>
void WhenShown(F act) {
  // Polls every 10 ms instead of using one single shot, because the modal window may appear only
  // after several turns of the event loop. The timer is made on the heap and deletes itself after
  // the first hit, so act runs once.
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // A fonts dialog counts as shown only once its list has items, since the tests read and select
    // from that list.
    if (auto* fonts = qobject_cast<FontsDialog*>(modal); fonts && fonts->list().count() == 0)
      return;
    poll->stop();
    poll->deleteLater();
    // act runs after the timer has stopped, so a WhenShown called inside act starts a poller of
    // its own, as the bad-height test needs for its error box.
    act();
  });
  poll->start();
}

}  // namespace

class ViewDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void spinPresetAndSetTurnTheViewAndSelectIso() {
    Session s;
    QVERIFY(s.Start());
    const float scale = s.v().view.cur().scale;
    QString afterStep, presetX, presetY;
    // The panel texts are read inside the modal loop, because Set hides the dialog. The scale is
    // also checked before Set to prove that no step before it refits the view.
    WhenShown([&] {
      SpinDialog* d = s.window().spinDialog();
      d->button("Spin3").click();
      afterStep = d->panelX().text();
      d->button("btnISO").click();
      presetX = d->panelX().text();
      presetY = d->panelY().text();
      QCOMPARE(s.v().view.cur().scale, scale);  // nothing fitted before Set
      d->button("btnSET").click();
    });
    s.window().action("mnuWRotate")->trigger();
    QCOMPARE(afterStep, QString("355"));
    QCOMPARE(presetX, QString(" 315"));
    QCOMPARE(presetY, QString(" 60"));
    QVERIFY(!s.window().spinDialog()->isVisible());
    // ISO shows 315 and 60 in the panels, each with a leading space. Set takes those degrees
    // through PBDEGTORAD, and the scale must change as it refits.
    QCOMPARE(s.v().view.angleX, PBDEGTORAD(315));
    QCOMPARE(s.v().view.angleY, PBDEGTORAD(60));
    QVERIFY(s.v().view.cur().scale != scale);
    QVERIFY(s.window().findChild<QToolButton*>("optISO")->isChecked());
    QVERIFY(s.window().action("mnuPopupISO")->isChecked());
  }

  // "PointerFinger" reached the button bar but not the rotation window; Set's tooltip was the
  // design's "Set" instead of the table's text.
  void theRotationWindowTakesThePointerFingerAndItsTooltipFromTheTable() {
    Session s;
    QVERIFY(s.Start());
    s.v().options.PointerFinger = true;
    // Each shape starts as the arrow, so a capture that never ran fails the checks instead of
    // passing.
    Qt::CursorShape window = Qt::ArrowCursor, spin = Qt::ArrowCursor, zy = Qt::ArrowCursor;
    QString tip;
    WhenShown([&] {
      SpinDialog* d = s.window().spinDialog();
      window = d->cursor().shape();
      spin = d->button("Spin1").cursor().shape();
      zy = d->button("btnZY").cursor().shape();
      tip = d->button("btnSET").toolTip();
      d->close();
    });
    s.window().action("mnuWRotate")->trigger();
    QCOMPARE(window, Qt::PointingHandCursor);
    QCOMPARE(spin, Qt::PointingHandCursor);
    QCOMPARE(zy, Qt::PointingHandCursor);  // the window's own pointer shows over it
    QCOMPARE(tip, QString("Fit the screen using the current view"));
  }

  void theCloseBoxRedrawsAndClearsBothButtons() {
    Session s;
    QVERIFY(s.Start());
    const float scale = s.v().view.cur().scale;
    WhenShown([&] {
      SpinDialog* d = s.window().spinDialog();
      d->button("Spin1").click();
      d->close();
    });
    QTest::keyClick(&s.window().drawing(), Qt::Key_V);
    // The close box keeps the 5 degrees Spin1 put on Y but does not refit, so the scale is the old
    // one, and neither view button nor its menu entry stays checked.
    QCOMPARE(s.v().view.angleY, PBDEGTORAD(5));
    QCOMPARE(s.v().view.cur().scale, scale);
    QVERIFY(!s.window().findChild<QToolButton*>("optISO")->isChecked());
    QVERIFY(!s.window().findChild<QToolButton*>("optXY")->isChecked());
    QVERIFY(!s.window().action("mnuPopupXY")->isChecked());
  }

  void thePreviewShowsTheAxes() {
    Session s;
    QVERIFY(s.Start());
    QImage shown;
    WhenShown([&] {
      SpinDialog* d = s.window().spinDialog();
      shown = d->preview().image().copy();
      d->close();
    });
    s.window().ShowRotation();
    // Plan view: X to the right in QBColor 10, Y upwards in QBColor 11.
    const int c = shown.width() / 2;
    // Only the low 24 bits are compared, so alpha does not count. A point 30 pixels from the
    // centre lies on each axis line.
    QCOMPARE(shown.pixel(c + 30, c) & 0xFFFFFF, QColor(0, 255, 0).rgb() & 0xFFFFFF);
    QCOMPARE(shown.pixel(c, c - 30) & 0xFFFFFF, QColor(0, 255, 255).rgb() & 0xFFFFFF);
  }

  void fontOkWithANewHeightWritesBothStores() {
    Session s;
    QVERIFY(s.Start());
    bool selected = false;
    WhenShown([&] {
      FontsDialog* d = s.window().fontsDialog();
      selected = d->list().currentItem() != nullptr;
      d->height().setText("4.5");
      // Return in the height box acts as OK for the whole dialog.
      QTest::keyClick(&d->height(), Qt::Key_Return);
    });
    s.window().action("mnuDimSelectFont")->trigger();
    QVERIFY2(selected, "the face in use (an alias) is found in the list");
    QCOMPARE(s.v().fonts.DimHeight, 4.5);
    // The height goes to Plenmar.ini and the face to Plenmar Draft.INI. FontName=Arial shows that
    // the face is written even though the list was never touched.
    QVERIFY(s.ReadFile("config/plenmar/Plenmar.ini").contains("DimHeight=4.5"));
    QVERIFY2(s.ReadFile("config/plenmar/Plenmar Draft.INI").contains("FontName=Arial"),
             "an untouched list keeps the face");
  }

  // Under a window manager the title read "Scree…tation": the window was narrower than it.
  void theRotationWindowIsWideEnoughForItsTitle() {
    Session s;
    QVERIFY(s.Start());
    int width = 0, needed = 0;
    WhenShown([&] {
      SpinDialog* d = s.window().spinDialog();
      width = d->width();
      needed = TitleWidth(*d);
      d->close();
    });
    s.window().action("mnuWRotate")->trigger();
    QVERIFY2(needed > 100, "the caption is measured");
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
  }

  // Escape lost the dialog's place and what was typed in it.
  void fontEscapeKeepsThePlaceAndTheValuesTyped() {
    Session s;
    QVERIFY(s.Start());
    WhenShown([&] {
      FontsDialog* d = s.window().fontsDialog();
      // The dialog is moved before Escape so that its place has to be stored. frmFonts then
      // appears in Plenmar.ini while DimHeight stays 10.
      d->move(d->pos() + QPoint(30, 20));
      d->height().setText("7");
      QTest::keyClick(d, Qt::Key_Escape);
    });
    s.window().ShowFonts();
    QVERIFY(s.ReadFile("config/plenmar/Plenmar.ini").contains("frmFonts"));
    QCOMPARE(s.v().fonts.DimHeight, 10.0);
    QString shown;
    WhenShown([&] {
      FontsDialog* d = s.window().fontsDialog();
      shown = d->height().text();
      d->close();  // the close box
    });
    s.window().ShowFonts();
    // The second showing still holds "7", so Escape keeps what was typed rather than resetting the
    // controls.
    QCOMPARE(shown, QString("7"));
  }

  void fontCancelWritesNothingAndABadHeightKeepsTheDialogOpen() {
    Session s;
    QVERIFY(s.Start());
    bool stillOpen = false;
    WhenShown([&] {
      FontsDialog* d = s.window().fontsDialog();
      // "4..5" is not a number, so Return raises an error box instead of closing the dialog.
      d->height().setText("4..5");
      // The error box comes first; answer it, then the dialog must still be there.
      WhenShown([] { QApplication::activeModalWidget()->close(); });
      QTest::keyClick(&d->height(), Qt::Key_Return);
      // Read once the error box is gone, this proves the bad height left the fonts dialog open.
      stillOpen = d->isVisible();
      QTest::keyClick(d, Qt::Key_Escape);
    });
    s.window().ShowFonts();
    QVERIFY(stillOpen);
    QCOMPARE(s.v().fonts.DimHeight, 10.0);
    // Neither file gains the keys, so Escape after a rejected height writes nothing.
    QVERIFY(!s.ReadFile("config/plenmar/Plenmar.ini").contains("DimHeight"));
    QVERIFY(!s.ReadFile("config/plenmar/Plenmar Draft.INI").contains("FontName"));
  }
};

PLENMAR_GUI_TEST(ViewDialogsTest, "view_dialogs_test");
#include "view_dialogs_test.moc"
