// The event gate in the real window: real keys, clicks, wheel notches, menu clicks, drops,
// releases, resizes and closes sent while a redraw, a read, a print and an export let events in.
#include <QApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/file_reload.h"
#include "app_session.h"
#include "application.h"
#include "drawing_widget.h"
#include "export_command.h"
#include "gui_test_registry.h"
#include "print/pdf_printer.h"
#include "print/print_menu.h"

using namespace plenmar;

namespace {

// Also the element count a full read must reach and the bound that a read cut short stays below;
// each line's x runs through 0 to 99 by i % 100.
constexpr int kLines = 1100;  // past the export's 512 elements between two event turns

// Run uses this order to index kWork, so a new kind must be added at the same position in both.
enum class Kind { Redraw, Read, Print, Export };

// What reached a watched widget: the event's type and whether it came inside an event turn.
class Recorder : public QObject {
 public:
  // Holds a reference to the gate, so the gate must outlive the recorder; Busy() is read at the
  // moment each event passes the filter.
  explicit Recorder(EventGate& gate) : gate_(gate) {}
  struct Seen {
    QEvent::Type type;
    bool duringWork;
  };
  std::vector<Seen> seen;
  // Counts the records that match both the type and whether the gate was busy; a release delivered
  // once after the work gives Count(MouseButtonRelease, false) == 1.
  int Count(QEvent::Type type, bool duringWork) const {
    int n = 0;
    for (const Seen& s : seen)
      if (s.type == type && s.duringWork == duringWork) ++n;
    return n;
  }

 protected:
  // Records only the input kinds the tests send and always returns false, so every event still
  // goes on to its widget: the recorder watches and never swallows.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
      case QEvent::DragEnter:
      case QEvent::Drop:
        seen.push_back({e->type(), gate_.Busy()});
        break;
      default:
        break;
    }
    return false;
  }

 private:
  EventGate& gate_;
};

// A fresh home and a drawing of many short lines, shown at a known view.
struct Session : AppSession {
  QTemporaryDir out;
  // Big.GEO gets one WINDOW line and kLines LINE records, so a full pass visits more than 1100
  // elements; Other.GEO holds a single line and is only the payload of a drop.
  Session() {
    std::string geo = "WINDOW##,0,100,0,100,10,300,2,0,0,0,1\r\n";
    for (int i = 0; i < kLines; ++i)
      geo +=
          "LINE," + std::to_string(i % 100) + ",0,0," + std::to_string(i % 100) + ",50,0,12,0\r\n";
    Write("Big.GEO", geo);
    Write("Other.GEO", "LINE,0,0,0,5,5,0,12,0\r\n");
  }
  bool Start() {
    if (!StartOn("Big.GEO")) return false;
    v().gate.yieldInterval = -1;  // an event turn at every element
    return true;
  }
  // ElementCount includes ElementStore::kPlaceholders entries, so subtracting them leaves the
  // drawn lines; after a full read of Big.GEO this equals kLines.
  int Elements() { return v().store.ElementCount - ElementStore::kPlaceholders; }

  // Runs `kind` of work with `during` put into the first event turn inside it; the number of
  // event turns the whole command let in.
  int Run(Kind kind, const std::function<void()>& during) {
    // Maps Kind to WorkKind by position, so onTurn can tell whether the gate is doing the work
    // under test.
    static constexpr WorkKind kWork[] = {WorkKind::Redraw, WorkKind::Read, WorkKind::Print,
                                         WorkKind::Export};
    int turns = 0;
    bool done = false;
    // onTurn fires at each event turn; every turn is counted, including turns after during has
    // run.
    v().gate.onTurn = [&] {
      ++turns;
      // The Doing check keeps during from running in a turn let in by other work; done makes it
      // run at most once.
      if (!done && during && v().gate.Doing(kWork[static_cast<int>(kind)])) {
        done = true;
        during();
      }
    };
    switch (kind) {
      case Kind::Redraw:
        app.window()->Redraw();
        break;
      case Kind::Read:
        // The outcome lands in reload, which stays Busy until a read returns.
        reload = fileReload(v(), drawing().surface());
        break;
      case Kind::Print: {
        PdfPrinter pdf;
        pdf.setOutputPath(out.filePath("page.pdf"));
        app.window()->printCommands().PrintOn(pdf);
        break;
      }
      case Kind::Export:
        exported = app.window()->exportCommand().Export(out.filePath("d.dxf").toStdString(),
                                                        ExportFormat::Dxf);
        break;
    }
    // Cleared so that turns taken after Run, by held events or later work, are not counted into
    // this run.
    v().gate.onTurn = nullptr;
    return turns;
  }

  void Wheel(QPoint at) {
    // One notch upward: an angle delta of 120 on y, no pixel delta and no scroll phase; the global
    // position is mapped from the drawing widget.
    QWheelEvent e(QPointF(at), drawing().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&drawing(), &e);
  }
  void DropOther() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("Other.GEO"))});
    // Sends a drag-enter and then a drop straight to the drawing widget at (50, 50), with
    // Other.GEO's local URL as the data.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&drawing(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&drawing(), &drop);
  }

  ReloadOutcome reload = ReloadOutcome::Busy;
  ExportResult exported;
};

// Shared data function: each slot that uses it runs once per work kind, with kind carried as an
// int and cast back to Kind.
void AddKinds() {
  QTest::addColumn<int>("kind");
  QTest::newRow("redraw") << static_cast<int>(Kind::Redraw);
  QTest::newRow("read") << static_cast<int>(Kind::Read);
  QTest::newRow("print") << static_cast<int>(Kind::Print);
  QTest::newRow("export") << static_cast<int>(Kind::Export);
}

}  // namespace

class EventGateTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeStopsTheWork_data() { AddKinds(); }
  void escapeStopsTheWork() {
    QFETCH(int, kind);
    Session s;
    QVERIFY(s.Start());
    // A run with nothing injected gives the full turn count; it must exceed one so that a stop at
    // the first turn shows up as fewer turns.
    const int whole = s.Run(static_cast<Kind>(kind), nullptr);
    QVERIFY(whole > 1);
    // The first export wrote d.dxf; removing it lets the later check show that the cancelled
    // export left no file.
    QFile::remove(s.out.filePath("d.dxf"));
    // Esc is sent at the first turn of the work; with a turn at every element, a stopped loop
    // gives fewer turns than whole.
    const int turns =
        s.Run(static_cast<Kind>(kind), [&] { QTest::keyClick(&s.drawing(), Qt::Key_Escape); });
    QVERIFY2(turns < whole, "the loop stops at its next element");
    // The abort flag must be cleared again once the command returns, so Esc does not carry over
    // into the next command.
    QVERIFY(!s.v().store.AbortFlag);
    switch (static_cast<Kind>(kind)) {
      case Kind::Read:
        // A read cut short keeps only the lines read before Esc, fewer than the kLines in the
        // file.
        QVERIFY(s.Elements() < kLines);
        break;
      case Kind::Print:
        QVERIFY(s.v().status.StatusText.find("cut short by Esc") != std::string::npos);
        break;
      case Kind::Export:
        QCOMPARE(s.exported.outcome, ExportOutcome::Cancelled);
        QVERIFY(!QFile::exists(s.out.filePath("d.dxf")));
        break;
      // A redraw has nothing to check beyond the shorter turn count above.
      case Kind::Redraw:
        break;
    }
  }

  // Keys, clicks, wheel notches, menu clicks and drops never reach a widget during the work.
  void otherInputIsRefused_data() { AddKinds(); }
  void otherInputIsRefused() {
    QFETCH(int, kind);
    Session s;
    QVERIFY(s.Start());
    // Scale before the work; the injected keys and the wheel notch would change it if they got
    // through.
    const float scale = s.v().view.cur().scale;
    // Two recorders on one gate, one on the drawing widget and one on the menu bar, so a refused
    // click on either would show up.
    Recorder drawingSees(s.v().gate), menuSees(s.v().gate);
    s.drawing().installEventFilter(&drawingSees);
    QMenuBar* bar = s.app.window()->menuBar();
    bar->installEventFilter(&menuSees);
    const int whole = s.Run(static_cast<Kind>(kind), nullptr);
    const int turns = s.Run(static_cast<Kind>(kind), [&] {
      QTest::keyClick(&s.drawing(), Qt::Key_H);  // Half
      QTest::keyClick(&s.drawing(), Qt::Key_F, Qt::ControlModifier);
      s.Mouse(s.drawing(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton,
              QPoint(40, 40));
      s.Wheel(QPoint(60, 60));
      // The centre of the first menu bar action; activePopupWidget is checked later to show that
      // no menu opened.
      const QRect file = bar->actionGeometry(bar->actions().first());
      s.Mouse(*bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, file.center());
      s.DropOther();
    });
    // Equal turn counts show that none of the injected input acted as Esc.
    QCOMPARE(turns, whole);  // nothing stopped it
    QTest::qWait(50);        // whatever was held has had its turn
    QCOMPARE(static_cast<int>(drawingSees.seen.size()), 0);
    QCOMPARE(static_cast<int>(menuSees.seen.size()), 0);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    if (static_cast<Kind>(kind) != Kind::Read) QCOMPARE(s.v().view.cur().scale, scale);
    // One shown file, still Big.GEO, holding all its elements: the drop of Other.GEO loaded
    // nothing.
    QCOMPARE(s.v().files.ShownFiles.size(), size_t{1});
    QVERIFY(s.v().files.ShownFiles.front().find("Big.GEO") != std::string::npos);
    QCOMPARE(s.Elements(), kLines);
  }

  // A release ends a drag begun before the work: it waits, then reaches the window once.
  void aReleaseIsHeldUntilTheWorkEnds_data() { AddKinds(); }
  void aReleaseIsHeldUntilTheWorkEnds() {
    QFETCH(int, kind);
    Session s;
    QVERIFY(s.Start());
    Recorder sees(s.v().gate);
    s.drawing().installEventFilter(&sees);
    // A release with no buttons held, sent at the first turn; the recorder notes whether the gate
    // was busy when it reached the drawing.
    s.Run(static_cast<Kind>(kind), [&] {
      s.Mouse(s.drawing(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
              QPoint(30, 30));
    });
    // It never reaches the widget while the gate is busy.
    QCOMPARE(sees.Count(QEvent::MouseButtonRelease, true), 0);
    // QTRY waits until the held release is delivered after the work.
    QTRY_COMPARE(sees.Count(QEvent::MouseButtonRelease, false), 1);
    // A short wait, then a second count, so a repeated delivery of the same release fails the
    // test.
    QTest::qWait(20);
    QCOMPARE(sees.Count(QEvent::MouseButtonRelease, false), 1);
  }

  void aResizeDuringARedrawIsDrawnOnceAfterIt() {
    Session s;
    QVERIFY(s.Start());
    // Turns of one full redraw; with a turn at every element, one redraw at the new size should
    // take the same count.
    const int whole = s.Run(Kind::Redraw, nullptr);
    int after = 0;
    // The resize arrives inside the redraw's first turn and grows the window by 60 by 40.
    s.Run(Kind::Redraw, [&] { s.app.window()->resize(s.app.window()->size() + QSize(60, 40)); });
    const QSize grown = s.drawing().size();
    // A fresh counter attached after Run, so only turns of redraws after the held resize are
    // counted.
    s.v().gate.onTurn = [&] { ++after; };
    QTRY_COMPARE(after, whole);  // one redraw of the new size
    QTest::qWait(150);
    QCOMPARE(after, whole);  // and only one
    s.v().gate.onTurn = nullptr;
    // The view width matches the grown drawing, so the redraw after the work used the new size.
    QCOMPARE(s.v().view.viewWidth, grown.width());
  }

  void aCloseDuringARedrawStopsItAndClosesAfter() {
    Session s;
    QVERIFY(s.Start());
    const int whole = s.Run(Kind::Redraw, nullptr);
    // A close during the first redraw turn stops the loop early.
    const int turns = s.Run(Kind::Redraw, [&] { s.app.window()->close(); });
    QVERIFY(turns < whole);
    QVERIFY2(s.app.window()->isVisible(), "not closed under the loop");
    // The close completes once control is back in the event loop.
    QTRY_VERIFY(!s.app.window()->isVisible());
  }
};

PLENMAR_GUI_TEST(EventGateTest, "event_gate_test");
#include "event_gate_test.moc"
