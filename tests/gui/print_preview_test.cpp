// File, Print Preview: the page the print driver draws into the preview is the page the
// chosen printer gets, compared through poppler's pictures of both; a language file words it.
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "app/viewer.h"
#include "application.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "main_window.h"
#include "print/print_menu.h"
#include "print/print_preview.h"
#include "print/printer_choice.h"
#include "test_home.h"

using namespace plenmar;

namespace {

// The page as poppler draws it, grey, at 40 dots per inch.
QImage Page(const QString& pdf) {
  QProcess p;
  p.start("pdftoppm", {"-gray", "-r", "40", "-singlefile", "-png", pdf, pdf});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QImage(pdf + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The share of the dark pixels of `a` with a dark pixel of `b` within two pixels.
double Overlap(const QImage& a, const QImage& b) {
  int dark = 0, near = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (qGray(a.pixel(x, y)) >= 128) continue;
      ++dark;
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.width() && v < b.height() && qGray(b.pixel(u, v)) < 128;
        }
      if (found) ++near;
    }
  return dark == 0 ? 0 : static_cast<double>(near) / dark;
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void thePreviewsPageIsThePrintersPage() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
      QSKIP("poppler's pdftoppm is missing");
    TestHome home;
    home.Write("Part.GEO",
               "WINDOW##,0,10,0,10,100,300,4,0,0,0,1\r\n"
               "LINE,0,0,0,100,0,0,0,0\r\nLINE,100,0,0,100,50,0,0,0\r\n"
               "CIRCLE,50,25,0,20,0,0,0,12,0\r\nTEXT,10,40,3,4,4;PREVIEW\r\n");
    Application app;
    QVERIFY(!app.Start(home.path("Part.GEO").toStdString()).has_value());
    MainWindow& window = *app.window();
    PrintCommands& commands = window.printCommands();
    app.viewer().print.area = {PrintArea::WholeDrawing, 1};
    PrintPreviewDialog preview(app.viewer(), window.drawing(), commands, &window);
    QVERIFY(preview.Prepare());
    // What the preview shows, drawn into a file the same way.
    QPrinter shown(QPrinter::HighResolution);
    shown.setOutputFormat(QPrinter::PdfFormat);
    shown.setOutputFileName(home.path("shown.pdf"));
    emit preview.preview().paintRequested(&shown);
    QVERIFY(preview.pagesDrawn() >= 1);
    // Printed from the preview to the chosen printer, the PDF file printer here.
    const QString printed = home.path("printed.pdf");
    commands.printers().pdf().askPath = [printed](const QString&) {
      return std::optional<QString>(printed);
    };
    commands.PrintOn(commands.printers().pdf());
    const QImage a = Page(home.path("shown.pdf")), b = Page(home.path("printed.pdf"));
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    const double ab = Overlap(a, b), ba = Overlap(b, a);
    qInfo("ink overlap: preview in print %.3f, print in preview %.3f", ab, ba);
    QVERIFY2(ab >= 0.9 && ba >= 0.9, qPrintable(QString("%1 %2").arg(ab).arg(ba)));
  }

  // The preview's buttons and heading are table texts: a language file re-captions them, and
  // what it leaves alone stays English.
  void aLanguageFileWordsThePreview() {
    TestHome home;
    home.Write("install/Plenmar Draft.INI", "[Options]\r\n");
    home.Write("install/Plenmar.rc",
               "1214 \"&Drucken\"\r\n"
               "1216 \"&Schliessen\"\r\n"
               "1218 \"%1, die ganze Zeichnung\"\r\n");
    home.Write("Part.GEO", "LINE,0,0,0,100,0,0,0,0\r\n");
    Application app;
    QVERIFY(!app.Start(home.path("Part.GEO").toStdString()).has_value());
    QVERIFY(app.viewer().LanguageFileLoaded);
    MainWindow& window = *app.window();
    app.viewer().print.area = {PrintArea::WholeDrawing, 1};
    PrintPreviewDialog preview(app.viewer(), window.drawing(), window.printCommands(), &window);
    QVERIFY(preview.Prepare());
    QCOMPARE(preview.findChild<QPushButton*>("cmdPrint")->text(), QString("&Drucken"));
    QCOMPARE(preview.findChild<QPushButton*>("cmdClose")->text(), QString("&Schliessen"));
    QCOMPARE(preview.findChild<QPushButton*>("cmdPrinter")->text(), QString("P&rinter..."));
    QCOMPARE(preview.findChild<QLabel*>("lblHeading")->text(),
             QString::fromStdString(
                 CurrentPrinterName(app.viewer(), window.printCommands().printers())) +
                 ", die ganze Zeichnung");
  }
};

PLENMAR_GUI_TEST(PrintPreviewTest, "print_preview_test");
#include "print_preview_test.moc"
