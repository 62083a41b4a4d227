// What a new user meets in the frame: disabled controls that look disabled, a fixed Settings
// dialog, the chosen layer shown, the colour dialog's title, and texts that keep their place.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app_session.h"
#include "application.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "layers_dialog.h"
#include "settings_dialog.h"

using namespace plenmar;

namespace {

struct Session : AppSession {
  Session() {
    // One window line, two texts and a line, so a redraw repaints text whose place could shift.
    Write("Notes.geo",
          "WINDOW##,0,10,0,10,100,200,4,0,0,0,1\r\n"
          "TEXT,5,5,4,0;SECTION A-A\r\nTEXT,20,30,2,0;note\r\nLINE,0,0,0,30,20,0,12,0\r\n");
  }
  bool Start() { return StartOn("Notes.geo", false); }
};

// Polls every 10 ms for a visible modal widget, runs act on it once, then stops and deletes its
// own timer; it must be armed before the call that opens the modal, because that call blocks.
template <typename F>
void WhenModal(F act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    // act runs inside the modal's event loop, so it must close the modal for the blocking call to
    // return.
    act(modal);
  });
  poll->start();
}

}  // namespace

class FrameTest : public QObject {
  Q_OBJECT

 private slots:
  void aPlainRedrawLeavesEveryTextWhereItWas() {
    Session s;
    QVERIFY(s.Start());
    // copy() takes a snapshot, so the comparison is not made against the image the redraw
    // repaints.
    const QImage first = s.window().drawing().surface().image().copy();
    s.window().action("mnuWRedraw")->trigger();
    const QImage second = s.window().drawing().surface().image().copy();
    QCOMPARE(second, first);
  }

  void disabledControlsOfTheBarLookDisabled() {
    Session s;
    QVERIFY(s.Start());
    const QPalette p = s.window().buttonBar().palette();
    QVERIFY(p.color(QPalette::Disabled, QPalette::ButtonText) !=
            p.color(QPalette::Active, QPalette::ButtonText));
  }

  void theSettingsDialogHasOneSizeAndNoMinimiseOrMaximiseBox() {
    Session s;
    QVERIFY(s.Start());
    SettingsDialog d(s.app.viewer(), &s.window());
    // Equal minimum and maximum sizes pin the dialog to one size.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void aClickedLayerNameIsShownChosen() {
    Session s;
    QVERIFY(s.Start());
    LayersDialog& d = s.window().layersDialog();
    // Armed before d.Run, which blocks until the modal closes.
    WhenModal([&](QWidget* modal) {
      QLineEdit* name = d.nameBox(4);
      QTest::mouseClick(name, Qt::LeftButton);
      const QColor highlight = d.palette().color(QPalette::Highlight);
      // Only the clicked box takes the dialog's highlight as its base colour; box 0 must not.
      QCOMPARE(name->palette().color(QPalette::Base), highlight);
      QVERIFY(d.nameBox(0)->palette().color(QPalette::Base) != highlight);
      QVERIFY(!name->hasFrame());
      QVERIFY(!name->hasSelectedText());
      modal->close();
    });
    d.Run();
  }

  void theColourDialogIsTitledWithoutItsDots() {
    Session s;
    QVERIFY(s.Start());
    QString title;
    WhenModal([&](QWidget* modal) {
      title = modal->windowTitle();
      modal->close();
    });
    // Opens the colour dialog modally; the poll reads its title and closes it before this returns.
    s.window().ChooseBackground();
    QCOMPARE(title, QString("Background"));
  }
};

PLENMAR_GUI_TEST(FrameTest, "frame_test");
#include "frame_test.moc"
