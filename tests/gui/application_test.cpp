// Tests of the real main window under the offscreen platform: start-up with and without
// settings, the command-line file, a second copy, drops, the Layers dialog and the bar.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "app/main_layout.h"
#include "application.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "image_surface.h"
#include "layers_dialog.h"
#include "test_home.h"
#include "twips.h"
#include "view/draw_state.h"
#include "view/redraw.h"

using namespace plenmar;

namespace {

// Makes every missing parent folder first, then writes the bytes in binary mode so that "\r\n"
// line ends reach the file as given; an existing file is truncated, and an empty string leaves an
// empty file.
void Write(const QString& path, const std::string& content) {
  QDir().mkpath(QFileInfo(path).path());
  std::ofstream(path.toStdString(), std::ios::binary) << content;
}

using Home = TestHome;

}  // namespace

// Each slot makes its own Home before its Application, so the settings, the lock and the drawings
// a start finds all come from that slot alone; a second Application in the same slot shares the
// Home of the first.
class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  // With nothing written, the start falls back on its defaults. A store with no drawing counts 10
  // elements, and each element read adds one: one LINE gives 11 further on, two POINTs give 12.
  void startsWithDefaultsWhenNothingIsStored() {
    Home home;
    Application app;
    QVERIFY(!app.Start("").has_value());
    MainWindow* w = app.window();
    QVERIFY(w != nullptr && w->isVisible());
    const Viewer& v = app.viewer();
    // Checks the ten default names "Layer 0" to "Layer 9", one for each index.
    for (int i = 0; i < 10; ++i)
      QCOMPARE(QString::fromStdString(v.layers.LayerName[static_cast<size_t>(i)]),
               QString("Layer %1").arg(i));
    QCOMPARE(w->layerBox().text(), QString("Layer 0"));
    QCOMPARE(v.store.ElementCount, 10);
    QVERIFY(!v.options.BarLeft);
    QCOMPARE(v.colours.background(), Rgb(192, 192, 192));
    QVERIFY(w->windowTitle().startsWith("Plenmar View v5.301 - "));
    // BarLeft is false by default, so the button bar lies to the right of the drawing's left edge.
    QVERIFY2(w->buttonBar().x() > w->drawing().x(), "the bar sits on the right");
    QCOMPARE(w->menu("mnuFile")->title(), QString("&File"));
  }

  // Two files are read. The install INI gives the options and the config INI gives the place,
  // colour and layers, so the test shows that both are read and that each fills its own fields.
  void startsFromPreparedSettings() {
    Home home;
    home.Write("install/Plenmar Draft.INI",
               "[Options]\r\nBarLeft=1\r\nErrorSound=0\r\n[Korvellaplane]\r\nScale=4\r\n");
    home.Write("config/plenmar/Plenmar.ini",
               "[Display]\r\nTop=300\r\nLeft=5000\r\nWidth=9000\r\nHeight=7000\r\n"
               "[Colour]\r\nDisplay=16777216\r\n[Layer]\r\nName2=Holes\r\nLayerOn=2\r\n");
    Application app;
    QVERIFY(!app.Start("").has_value());
    MainWindow* w = app.window();
    const Viewer& v = app.viewer();
    QVERIFY(v.options.BarLeft);
    QVERIFY2(w->buttonBar().x() < w->drawing().x(), "the bar sits on the left");
    QCOMPARE(v.colours.background(), Rgb(255, 255, 255));
    QCOMPARE(v.status.ErrorSoundType, 0);
    // LayerOn=2 selects layer 2, and Name2 renames it, so the layer box shows "Holes" rather than
    // "Layer 0".
    QCOMPARE(w->layerBox().text(), QString("Holes"));
    // The place is the whole window, frame included.
    QVERIFY2(w->frameGeometry().left() < 10, "a place past the screen's edge is pulled back");
    // Only the position is pulled back: the stored width survives as ToPixels(9000).
    QCOMPARE(w->frameGeometry().width(), ToPixels(9000));
  }

  // The quoted command line names Part1/Part1.KVI, which was never written, yet the written
  // jobs/Part1.Geo is read: 11 elements and the caption "[Part1]".
  void opensAndDrawsTheCommandLineFile() {
    Home home;
    home.Write("jobs/Part1.Geo",
               "WINDOW##,0,10,0,10,100,100,5,0,0,0,1\n"
               "LINE,0,0,0,20,0,0,12,0\n");
    Application app;
    QVERIFY(!app.Start("\"" + home.path("jobs/Part1/Part1.KVI").toStdString() + "\"").has_value());
    const Viewer& v = app.viewer();
    QCOMPARE(v.store.ElementCount, 11);
    QCOMPARE(app.window()->windowTitle(), QString("Plenmar View v5.301 - [Part1]"));
    const QImage& image = app.window()->drawing().surface().image();
    // The view has origin (100, 100) and scale 5, so the line from (0, 0) to (20, 0) covers x 100
    // to 200 on y 100, and (150, 100) lies at its middle. The mask drops alpha.
    QCOMPARE(image.pixel(150, 100) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);  // the red line
  }

  // Start-up draws the command line's file as it reads it, then redraws it. A read that drew
  // the redraw's own picture is not drawn again, any other is; either way the window ends
  // with the redraw's picture. Each full redraw ends by refreshing the window, as does each
  // text the read draws, so the refreshes count the redraws.
  void startUpDrawsAPlainDrawingOnceAndAnyOtherAgain_data() {
    // Each row gives a drawing's text and how many refreshes OpenAtStart adds to the surface's
    // count.
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<int>("refreshes");
    const QByteArray window = "WINDOW##,0,100,0,100,50,500,4,0,0,0,1\n";
    const QByteArray lines =
        "LINE,0,0,0,100,50,0,12,0\nLINE,0,50,0,100,0,0,9,0,0,-9999\n"
        "ARC,50,50,0,30,0,270,0,2,1\nCIRCLE,20,20,0,5,0,0,0,4,2\n"
        "POINT,80,20,0,5,0\nHATCH,10,60,0,40,90,0,3,0,2,0\n";
    QTest::newRow("lines, arcs, points, hatch lines") << window + lines << 0;
    QTest::newRow("without a window line") << lines << 0;
    QTest::newRow("nothing but a window line") << window << 0;
    QTest::newRow("a dimension, drawn over the lines by a redraw")
        << window + lines + "DIM,0,0,100,0,50,-10,2,3,0,5\n"
        << 1;
    QTest::newRow("a text") << window + lines + "TEXT,5,5,0,1,0;Note\n"
                            << 2;  // the text's and the redraw's
    QTest::newRow("a layer hidden after its line")
        << window + lines + "LAYER    1011111111,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J\n"
        << 1;
    QTest::newRow("a layer shown after its line was left out")
        << "LAYER    1011111111,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J\n" + window + lines +
               "LAYER    1111111111,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J\n"
        << 1;
    // The window line comes last, so the lines were drawn under the old view and need one redraw.
    QTest::newRow("the view set after the lines") << lines + window << 1;
    // The older generation is fitted after the read, which redraws it first.
    QTest::newRow("a pen-mapped file") << "WINDOW#,0,100,0,100,50,500,4,0,0,0,1\n" + lines << 2;
  }

  // Starts with no command line, then opens the file straight through OpenAtStart, so only that
  // open's refreshes are counted. Redrawing from scratch afterwards must leave the picture
  // unchanged.
  void startUpDrawsAPlainDrawingOnceAndAnyOtherAgain() {
    QFETCH(QByteArray, drawing);
    QFETCH(int, refreshes);
    Home home;
    home.Write("part.geo", drawing.toStdString());
    Application app;
    QVERIFY(!app.Start("").has_value());
    QTest::qWait(150);  // the redraw a first resize asks for is over
    ImageSurface& surface = app.window()->drawing().surface();
    const int before = surface.refreshCount();
    app.window()->OpenAtStart(home.path("part.geo").toStdString());
    // Either something was read, or the drawing is the single window line of its row, which adds
    // no element.
    QVERIFY(app.viewer().store.ElementCount > 10 || drawing.count('\n') == 1);
    QCOMPARE(surface.refreshCount() - before, refreshes);
    const QImage picture = surface.image().copy();
    redrawAll(app.viewer(), surface);
    QCOMPARE(surface.image(), picture);
  }

  // A command-line file that does not exist still gives a started window: the store stays at 10
  // and no status message is set.
  void aMissingCommandLineFileStartsEmpty() {
    Home home;
    Application app;
    QVERIFY(!app.Start(home.path("nothing.geo").toStdString()).has_value());
    QCOMPARE(app.viewer().store.ElementCount, 10);
    QVERIFY2(app.viewer().status.StatusText.empty(), "no message");
  }

  // A value from Start means the start ended without a window; here it is exit code 0 while the
  // first copy still runs.
  void aSecondCopyEndsSilently() {
    Home home;
    Application first;
    QVERIFY(!first.Start("").has_value());
    Application second;
    const std::optional<int> code = second.Start("");
    QVERIFY(code.has_value());
    QCOMPARE(*code, 0);
    QVERIFY(second.window() == nullptr);
  }

  // A copy killed while it cleared a lock leaves the instance lock naming a process that has
  // ended and an empty lock of the clearing: the next start takes over instead of handing its
  // drawing to nobody.
  void aLockLeftByAKilledCopyIsTakenOver() {
    // Runs "true" and waits for it to end, which yields the pid of a process known to be gone.
    Home home;
    QProcess ended;
    ended.start("true", {});
    QVERIFY(ended.waitForStarted());
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString lock = home.path("config/plenmar/plenmar-view.lock");
    // The lock holds the pid, the program name and this host, one per line, and the empty
    // ".rmlock" beside it matches what a copy killed while clearing would leave.
    Write(
        lock,
        QString("%1\nplenmar-view\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toStdString());
    Write(lock + ".rmlock", "");
    Application app;
    QVERIFY(!app.Start("").has_value());
    QVERIFY(app.window() != nullptr);
  }

  // Only the drawing is dropped on. A .txt file changes nothing even though its text is a valid
  // POINT, while the .KVT is read, which adds its two points, and becomes the first recent file,
  // shown in the menu.
  void dropsOpenDrawingsAndIgnoreOtherFiles() {
    Home home;
    home.Write("notes.txt", "POINT,1,1,1\n");
    home.Write("PART.KVT", "POINT,1,1,1\nPOINT,2,2,2\n");
    Application app;
    QVERIFY(!app.Start("").has_value());
    DrawingWidget& drawing = app.window()->drawing();
    // Builds mime data holding one local file URL and hands it to acceptDropped, so no
    // drag-and-drop events are needed.
    auto drop = [&](const QString& file) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(file)});
      drawing.acceptDropped(data);
    };
    drop(home.path("notes.txt"));
    QCOMPARE(app.viewer().store.ElementCount, 10);
    drop(home.path("PART.KVT"));
    QCOMPARE(app.viewer().store.ElementCount, 12);
    QCOMPARE(app.window()->action("mnuFRecentFile0")->text(), home.path("PART.KVT"));
    QVERIFY(app.window()->action("mnuFRecentFile0")->isVisible());
  }

  void layersDialogCancelRestoresAndOkWithoutChangeDoesNotRedraw() {
    Home home;
    Application app;
    QVERIFY(!app.Start("").has_value());
    MainWindow* w = app.window();
    LayersDialog& dialog = w->layersDialog();
    // Run blocks in its own loop, so each step is queued with a zero timer to run inside that
    // loop. A true return means a redraw was asked for.
    QTimer::singleShot(0, [&] {
      dialog.visibleBox(3)->click();
      QVERIFY(!app.viewer().layers.LayerVisible[3]);
      // Cancel must undo the untick seen a line earlier: layer 3 shows again after Run.
      dialog.cancel();
    });
    QVERIFY(!dialog.Run());
    QVERIFY(app.viewer().layers.LayerVisible[3]);

    QTimer::singleShot(0, [&] { dialog.ok(); });
    QVERIFY2(!dialog.Run(), "OK without a change asks for no redraw");

    QTimer::singleShot(0, [&] {
      // A right click on the header unticks every layer except the selected one, 0 here; this
      // change makes the OK return true.
      QTest::mouseClick(dialog.header(), Qt::RightButton);
      dialog.ok();
    });
    QVERIFY(dialog.Run());
    for (int i = 1; i < 10; ++i) QVERIFY(!app.viewer().layers.LayerVisible[static_cast<size_t>(i)]);
    QVERIFY2(app.viewer().layers.LayerVisible[0], "the selected layer stays ticked");
  }

  void theBarMovesOnARightDoubleClickOnly() {
    Home home;
    Application app;
    QVERIFY(!app.Start("").has_value());
    MainWindow* w = app.window();
    QFrame& bar = w->buttonBar();
    // The point lies halfway across the bar and 5 pixels above its bottom edge, so it is inside
    // the bar in either place.
    const QPoint inside(bar.width() / 2, bar.height() - 5);
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(!app.viewer().options.BarLeft);
    QTest::mouseDClick(&bar, Qt::RightButton, Qt::NoModifier, inside);
    QVERIFY(app.viewer().options.BarLeft);
    QVERIFY(w->buttonBar().x() < w->drawing().x());
    // The move is written to the settings at once as "1", not only when the window closes.
    QCOMPARE(app.viewer().settings.ReadSetting("Options", "BarLeft"), std::string("1"));
  }

  void closingStoresThePlace() {
    Home home;
    {
      // The block destroys the Application before the INI is read, so whatever it writes on close
      // is already in the file.
      Application app;
      QVERIFY(!app.Start("").has_value());
      app.window()->close();
    }
    std::ifstream in(home.path("config/plenmar/Plenmar.ini").toStdString());
    // Reads the whole INI into one string so that keys can be searched anywhere.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QVERIFY(all.find("Size=0") != std::string::npos);
    QVERIFY(all.find("Width=") != std::string::npos);
  }

  void theFramePlaceMakesARoundTrip() {
    Home home;
    // Display values are in the units ToPixels converts, and the frame must match their conversion
    // exactly.
    home.Write("config/plenmar/Plenmar.ini",
               "[Display]\r\nTop=1500\r\nLeft=1200\r\nWidth=9000\r\nHeight=7500\r\n");
    QRect first;
    {
      Application app;
      QVERIFY(!app.Start("").has_value());
      first = app.window()->frameGeometry();
      QCOMPARE(first, QRect(ToPixels(1200), ToPixels(1500), ToPixels(9000), ToPixels(7500)));
      app.window()->close();
    }
    // The second start reads what the first wrote when it closed and must give the same frame.
    Application again;
    QVERIFY(!again.Start("").has_value());
    QCOMPARE(again.window()->frameGeometry(), first);
  }

  void theCaptionIsOneLineAndARelativeFileIsOpenedByItsFullPath() {
    Home home;
    home.Write("jobs/Part2.geo", "LINE,0,0,0,20,0,0,12,0\n");
    const QString before = QDir::currentPath();
    // Switching to jobs makes "Part2.geo" a relative name. The current folder is restored before
    // any check, so a failed QVERIFY cannot leave later slots running in jobs.
    QDir::setCurrent(home.path("jobs"));
    Application app;
    const bool started = !app.Start("Part2.geo").has_value();
    QDir::setCurrent(before);
    QVERIFY(started);
    QCOMPARE(app.viewer().files.PendingOpenPath, home.path("jobs/Part2.geo").toStdString());
    QVERIFY(!app.window()->windowTitle().contains('\n'));
    // No saved view: the drawing starts as after New, the origin in the middle.
    const Viewer& v = app.viewer();
    // With no WINDOW line the origin is half the view width, as after New.
    QCOMPARE(v.view.cur().originX, v.view.viewWidth / 2.0);
  }
};

PLENMAR_GUI_TEST(ApplicationTest, "application_test");
#include "application_test.moc"
