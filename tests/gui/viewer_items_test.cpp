// The viewer's own menu items under real events: the keys the menus show, Save View As's
// formats, the picture on the clipboard, Reload and the watch on the drawing's file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/viewer.h"
#include "app_session.h"
#include "application.h"
#include "drawing_widget.h"
#include "export_command.h"
#include "gui_test_registry.h"
#include "main_window.h"
#include "platform/atomic_file.h"
#include "reload_command.h"
#include "save_view_command.h"

using namespace plenmar;

namespace {

// Session writes Part.GEO from kPartGeo when it is built, so every test opens the same drawing
// through Start, and Picture converts the surface image to RGB32 so it can be compared pixel by
// pixel with pictures read back from files or the clipboard.
struct Session : AppSession {
  Session() { Write("Part.GEO", kPartGeo); }
  bool Start() { return StartOn("Part.GEO"); }
  QImage Picture() { return drawing().surface().image().convertToFormat(QImage::Format_RGB32); }
};

// Returns -1 when the sizes differ, otherwise the number of pixels whose low 24 bits differ, so
// alpha is ignored; two 2x2 images that differ only in alpha give 0.
int Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
  return n;
}

}  // namespace

class ViewerItemsTest : public QObject {
  Q_OBJECT

 private slots:
  // The menus show the key table's letters as text; the keys stay the drawing's.
  void theMenusShowTheKeysWithoutTakingThem() {
    Session s;
    QVERIFY(s.Start());
    // section('\t', 1) takes the text after the first tab, so a text such as "Zoom &Fit\tF" yields
    // "F"; each pair maps an action's object name to the letter it must show there.
    const std::pair<const char*, const char*> shown[] = {
        {"mnuWZoomFit", "F"},  {"mnuWZoomHalf", "H"},   {"mnuWZoomDouble", "D"},
        {"mnuWZoomLast", "W"}, {"mnuWZoomWindow", "Z"}, {"mnuWRedraw", "R"},
        {"mnuWRotate", "V"},   {"mnuWAxis", "A"},       {"mnuWEndpoints", "E"}};
    for (const auto& [name, key] : shown) {
      QAction* a = s.window().action(name);
      QCOMPARE(a->text().section('\t', 1), QString(key));
      // An empty shortcut means the action does not take the key, and QVERIFY2 prints the action's
      // name when the check fails.
      QVERIFY2(a->shortcut().isEmpty(), name);
    }
    QCOMPARE(s.window().findChild<QAction*>("mnuDAnalyseLog")->text().section('\t', 1),
             QString("Ctrl+O"));
    // Unlike the letters above, these three items hold real shortcuts.
    QCOMPARE(s.window().action("mnuFPrint")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(s.window().action("mnuFExit")->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(s.window().action("mnuFNew")->shortcut(), QKeySequence("Ctrl+N"));
    // The letter still reaches the drawing's key handler.
    s.v().view.cur().scale = 50;
    QTest::keyClick(&s.drawing(), Qt::Key_F);
    QVERIFY(s.v().view.cur().scale != 50);
  }

  // With a language file's list, the letter at the command's place.
  void aTranslatedListShowsItsLetters() {
    Session s;
    // The language file is written before Start so the session finds it when it starts; its 1098
    // entry holds the letter list, from which rotate must show B and fit must keep F.
    s.Write("install/Plenmar.rc", "1098 \"BACDFHMRSTUWZPLVE\"\r\n");
    s.Write("install/Plenmar Draft.INI", "[Options]\r\n");
    QVERIFY(s.Start());
    QVERIFY(s.v().LanguageFileLoaded);
    QCOMPARE(s.window().action("mnuWRotate")->text().section('\t', 1), QString("B"));
    QCOMPARE(s.window().action("mnuWZoomFit")->text().section('\t', 1), QString("F"));
  }

  void saveViewWritesEachFormat() {
    Session s;
    QVERIFY(s.Start());
    const QImage picture = s.Picture();
    SaveViewCommand& items = s.window().saveViewCommand();
    for (const char* name : {"view.png", "view.bmp"}) {
      const std::string path = s.path(name).toStdString();
      // ViewFormatOfPath picks the format from the extension and is dereferenced, so both names
      // must give a format.
      QVERIFY(items.SaveView(path, *ViewFormatOfPath(path)));
      // PNG and BMP are lossless, so the file read back must equal the window's picture with no
      // pixel differing.
      QCOMPARE(
          Differences(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
                      picture),
          0);
      QCOMPARE(s.window().statusPanel().text(), QString::fromStdString(" Saved " + path));
    }
    const std::string emf = s.path("view.emf").toStdString();
    QVERIFY(items.SaveView(emf, ViewFormat::Emf));
    QFile e(QString::fromStdString(emf));
    QVERIFY(e.open(QIODevice::ReadOnly));
    // In an enhanced metafile header, bytes 40 to 43 hold the " EMF" signature.
    QCOMPARE(e.read(44).mid(40, 4), QByteArray(" EMF"));
    const std::string pdf = s.path("view.pdf").toStdString();
    // The window's framing, whatever the printer dialog's print area.
    s.v().print.area = {PrintArea::WholeDrawing, 1};
    QVERIFY(items.SaveView(pdf, ViewFormat::Pdf));
    QCOMPARE(int(s.v().print.area.area), int(PrintArea::WholeDrawing));
    QFile p(QString::fromStdString(pdf));
    QVERIFY(p.open(QIODevice::ReadOnly));
    QVERIFY(p.readAll().startsWith("%PDF-"));
    QCOMPARE(Differences(s.Picture(), picture), 0);  // the window's picture is as it was
    // A folder that cannot be written: said, with the system's reason, and nothing claimed.
    const std::string blocked = s.path("none/view.png").toStdString();
    QVERIFY(!items.SaveView(blocked, ViewFormat::Png));
    QCOMPARE(s.window().statusPanel().text(),
             QString::fromStdString(" " + WriteFailureText(blocked, ENOENT)));
  }

  void exportWritesTheDrawingAndEscCancels() {
    Session s;
    std::string lines;
    // 3000 lines make the export long enough for a posted Esc to arrive while it is still writing;
    // line i runs from (0, i) to (10, i).
    for (int i = 0; i < 3000; ++i)
      lines += "LINE,0," + std::to_string(i) + ",0,10," + std::to_string(i) + ",0,12,0\r\n";
    s.Write("Many.GEO", lines);
    // Start returns an optional error, and no value means the drawing opened.
    QVERIFY(!s.app.Start(s.path("Many.GEO").toStdString()).has_value());
    ExportCommand& items = s.window().exportCommand();
    SaveViewCommand& views = s.window().saveViewCommand();
    const std::string dxf = s.path("part.dxf").toStdString();
    QCOMPARE(int(items.Export(dxf, ExportFormat::Dxf).outcome), int(ExportOutcome::Written));
    QFile d(QString::fromStdString(dxf));
    QVERIFY(d.open(QIODevice::ReadOnly));
    QVERIFY(d.readAll().contains("ENTITIES"));
    QCOMPARE(s.window().statusPanel().text(), QString::fromStdString(" Exported " + dxf));
    // Save View As, SVG: the same writer, limited to the window's view.
    const std::string svg = s.path("view.svg").toStdString();
    QVERIFY(views.SaveView(svg, ViewFormat::Svg));
    QFile g(QString::fromStdString(svg));
    QVERIFY(g.open(QIODevice::ReadOnly));
    QVERIFY(g.readAll().contains("<svg"));
    // Esc during a long export: nothing written, the old file as it was.
    QCOMPARE(s.v().store.ElementCount - 10, 3000);
    // The event is posted rather than sent, so it waits in the queue until Export handles pending
    // events while writing; the queue takes ownership of it.
    QKeyEvent* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::postEvent(&s.drawing(), esc);
    const ExportResult r = items.Export(dxf, ExportFormat::Dxf);
    QCOMPARE(int(r.outcome), int(ExportOutcome::Cancelled));
    QVERIFY(s.window().statusPanel().text().contains("cancelled"));
    QVERIFY(d.seek(0));
    // The file still having content shows the cancelled export left the earlier DXF in place.
    QVERIFY(QFile(QString::fromStdString(dxf)).size() > 0);
    // Only one name matching part.dxf* exists, hidden ones included, so no temporary sibling from
    // the cancelled write is left behind.
    QCOMPARE(QDir(s.dir.path()).entryList({"part.dxf*"}, QDir::Files | QDir::Hidden).size(), 1);
  }

  void ctrlCPutsThePictureOnTheClipboard() {
    Session s;
    QVERIFY(s.Start());
    // Clearing first means an image left from an earlier run cannot pass the comparison.
    QApplication::clipboard()->clear();
    // The window is shown, exposed and given focus because a QAction's window shortcut fires only
    // when its window is active.
    s.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window()));
    s.drawing().setFocus();
    QTest::keyClick(&s.drawing(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Differences(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                         s.Picture()),
             0);
  }

  // Another program writes the drawing anew through a temporary file and a rename: the window
  // follows with the view kept.
  void aDrawingWrittenAnewIsReadAgainWithTheViewKept() {
    Session s;
    QVERIFY(s.Start());
    // A short settle interval lets the reload happen well within the 5000 timeouts below.
    s.window().reloadCommand().watch().setSettleInterval(50);
    QCOMPARE(s.v().store.ElementCount - 10, 2);
    // Left pans the view, so originX changes and must survive the reload.
    QTest::keyClick(&s.drawing(), Qt::Key_Left);
    const double originX = s.v().view.cur().originX;
    s.Write("new.tmp",
            "WINDOW##,0,10,0,10,5,5,1,0,0,0,1\r\n"
            "LINE,0,0,0,30,20,0,12,0\r\n"
            "CIRCLE,10,5,0,8,0,0,9,0\r\n"
            "POINT,5,5,0,3,1\r\n");
    // The rename swaps the watched path in one step, the way the comment above describes another
    // program writing it.
    std::filesystem::rename(s.path("new.tmp").toStdString(), s.path("Part.GEO").toStdString());
    // The new file holds three elements besides the WINDOW## record, so 3 shows the watch reloaded
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(s.v().store.ElementCount - 10, 3, 5000);
    QCOMPARE(s.v().view.cur().originX, originX);
    QCOMPARE(s.v().view.cur().scale, 4.f);
    QVERIFY(s.window().statusPanel().text().contains("changed on disk"));
    // Gone: the drawing stays, the status line says so.
    std::remove(s.path("Part.GEO").toStdString().c_str());
    QTRY_VERIFY_WITH_TIMEOUT(s.window().statusPanel().text().contains("no longer there"), 5000);
    // After the removal the last loaded drawing, with its three elements, stays shown.
    QCOMPARE(s.v().store.ElementCount - 10, 3);
    // F5 with the file back; the setting off stops the watch.
    s.Write("Part.GEO", "LINE,0,0,0,30,20,0,12,0\r\n");
    QTest::keyClick(&s.drawing(), Qt::Key_F5);
    // F5 reloads at once, so no waiting is needed; the file now holds one line.
    QCOMPARE(s.v().store.ElementCount - 10, 1);
    s.window().findChild<QAction*>("mnuFReloadWhenChanged")->trigger();
    QVERIFY(!s.v().options.ReloadWhenChanged);
    // With the option off, the watch's path is empty, so nothing is being watched.
    QVERIFY(s.window().reloadCommand().watch().path().empty());
  }

  // F5 of an unchanged file gives the picture Open gave, the axes included.
  void aReloadOfTheSameFileShowsTheSamePicture() {
    Session s;
    QVERIFY(s.Start());
    QVERIFY(s.v().draw.AxesVisible);
    const QImage opened = s.Picture();
    QTest::keyClick(&s.drawing(), Qt::Key_F5);
    QCOMPARE(Differences(s.Picture(), opened), 0);
    // A second F5 checks that reloads repeated one after another still give the opened picture.
    QTest::keyClick(&s.drawing(), Qt::Key_F5);
    QCOMPARE(Differences(s.Picture(), opened), 0);
  }

  // A language file translates the added items and what they say, as it does the table's.
  void aLanguageFileTranslatesTheAddedItems() {
    Session s;
    s.Write("install/Plenmar.rc",
            "1188 \"Neu &laden\"\r\n"
            "1190 \"Analyse-&Protokoll\"\r\n"
            "1194 \"Neu gelesen: %1\"\r\n");
    s.Write("install/Plenmar Draft.INI", "[Options]\r\n");
    QVERIFY(s.Start());
    QVERIFY(s.v().LanguageFileLoaded);
    QCOMPARE(s.window().action("mnuFReload")->text(), QString("Neu &laden"));
    // The translated text keeps the "\tCtrl+O" part the window adds after it.
    QCOMPARE(s.window().action("mnuDAnalyseLog")->text(), QString("Analyse-&Protokoll\tCtrl+O"));
    // Save View As has no entry in this language file, so its English text stays.
    QCOMPARE(s.window().action("mnuFSaveViewAs")->text(), QString("Save View &As..."));
    QTest::keyClick(&s.drawing(), Qt::Key_F5);
    // In the 1194 entry, %1 is replaced by the drawing's path.
    QCOMPARE(s.window().statusPanel().text(),
             QString::fromStdString(" Neu gelesen: " + s.path("Part.GEO").toStdString()));
  }

  // The added items stand where they stood, outside the design order a language file hides by.
  void theAddedItemsKeepTheirPlaces() {
    Session s;
    QVERIFY(s.Start());
    QStringList file;
    // Recent-file entries are skipped because their number depends on history; a submenu is listed
    // by its menu's object name.
    for (QAction* a : s.window().menu("mnuFile")->actions())
      if (!a->objectName().startsWith("mnuFRecentFile"))
        file << (a->menu() != nullptr ? a->menu()->objectName() : a->objectName());
    QCOMPARE(file,
             QStringList({"mnuFNew", "mnuFOpen", "mnuFSep1", "mnuFPrint", "mnuFPrinters",
                          "mnuFPrintPreview", "mnuFSepView", "mnuFSaveViewAs", "mnuFExport",
                          "mnuFCopyPicture", "mnuFCaptures", "mnuFSepReload", "mnuFReload",
                          "mnuFReloadWhenChanged", "mnuFRecentSep1", "mnuFSep5", "mnuFExit"}));
    QCOMPARE(s.window().action("mnuFCopyPicture")->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(s.window().action("mnuFReload")->shortcut(), QKeySequence("F5"));
    QCOMPARE(s.window().action("mnuHManual")->shortcut(), QKeySequence("F1"));
    QVERIFY(s.window().action("mnuWSmoothLines")->isCheckable());
    // The Live Pan item's check mark must reflect the LivePan option.
    QCOMPARE(s.window().action("mnuWLivePan")->isChecked(), s.v().options.LivePan);
  }

  void theManualOpensInAHelpWindow() {
    Session s;
    QVERIFY(s.Start());
    s.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window()));
    s.drawing().setFocus();
    QTest::keyClick(&s.drawing(), Qt::Key_F1);
    // QTRY_VERIFY polls, since the dialog may be created only after further events are handled.
    QTRY_VERIFY(s.window().findChild<QDialog*>("frmManual") != nullptr);
    QVERIFY(s.window().findChild<QDialog*>("frmManual")->isVisible());
  }
};

// Registers the test class under the name "viewer_items_test".
PLENMAR_GUI_TEST(ViewerItemsTest, "viewer_items_test");
#include "viewer_items_test.moc"
