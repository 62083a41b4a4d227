// The PDF printer's own file: faces rebuilt for embedding load as the same faces, a turned and
// a stretched text read back as text, and a file is whole or absent on every path.
#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "gui_test_registry.h"
#include "platform/atomic_file.h"
#include "print/pdf_fonts.h"
#include "print/pdf_printer.h"

using namespace plenmar;

namespace {

QString PdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-raw", path, "-"});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class PdfPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void aRebuiltFaceLoadsAsTheSameFace() {
    QFont font("Arial");
    font.setPixelSize(40);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    bool cff = true;
    const QByteArray file = FontFileOf(raw, &cff);
    QVERIFY(!file.isEmpty());
    QCOMPARE(cff, false);
    // The whole file sums to the font format's magic number once head's adjustment is set.
    quint32 sum = 0;
    for (int i = 0; i + 4 <= file.size(); i += 4)
      sum += qFromBigEndian<quint32>(file.constData() + i);
    QCOMPARE(sum, 0xB1B0AFBAu);
    const QRawFont rebuilt(file, 40);
    QVERIFY(rebuilt.isValid());
    QCOMPARE(rebuilt.familyName(), raw.familyName());
    const QList<quint32> glyphs = raw.glyphIndexesForString("Hello, W\u00D8rld 0.5");
    QCOMPARE(rebuilt.glyphIndexesForString("Hello, W\u00D8rld 0.5"), glyphs);
    QCOMPARE(rebuilt.advancesForGlyphIndexes(glyphs), raw.advancesForGlyphIndexes(glyphs));
    QCOMPARE(rebuilt.pathForGlyph(glyphs[0]).boundingRect(),
             raw.pathForGlyph(glyphs[0]).boundingRect());
  }

  void turnedAndStretchedTextsReadBackAsText() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils missing");
    QTemporaryDir dir;
    PdfPrinter printer;
    printer.setOutputPath(dir.filePath("t.pdf"));
    QVERIFY(printer.BeginJob("drawing.geo"));
    printer.SetFontUnderline(true);
    printer.SetCurrentX(100);
    printer.Print("HEADING-LINE");
    LogFont plain;
    plain.height = -40;
    printer.TextOut(300, 300, "Plain words", plain, 0);
    LogFont turned = plain;
    turned.escapement = 900;
    printer.TextOut(1500, 1500, "Upwards", turned, 0xFF);
    LogFont narrow = plain;
    narrow.width = 8;  // about half the face's own width
    printer.TextOut(300, 900, "NARROWTEXT", narrow, 0);
    printer.Line(0, 0, 2000, 2000, 0);
    QVERIFY(printer.EndDoc());
    QVERIFY(printer.Failure().empty());
    const QString text = PdfText(dir.filePath("t.pdf"));
    for (const char* want : {"HEADING-LINE", "Plain words", "Upwards", "NARROWTEXT"})
      QVERIFY2(text.contains(want), qPrintable(want + QString(" not in: ") + text));
  }

  void hugeTextsAreShownAndLigaturesReadBackAsText() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils missing");
    QTemporaryDir dir;
    PdfPrinter printer;
    printer.setOutputPath(dir.filePath("t.pdf"));
    QVERIFY(printer.BeginJob("drawing.geo"));
    LogFont huge;
    huge.height = -20000;  // some 64 inches on the page, beyond what Qt lays out
    printer.TextOut(0, 0, "BIG", huge, 0);
    const bool ligatures = QFontDatabase::families().contains("DejaVu Sans");
    LogFont joined;
    joined.height = -40;
    joined.face = "DejaVu Sans";
    if (ligatures) printer.TextOut(300, 300, "office fill flow", joined, 0);
    QVERIFY(printer.EndDoc());
    // The big text is shown at its full size (20000 printer pixels are 96000 twips), though
    // it runs off the page and so cannot be read back.
    QFile file(dir.filePath("t.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    const qsizetype start = pdf.indexOf("stream\n", pdf.indexOf("4 0 obj")) + 7;
    const QByteArray packed = pdf.mid(start, pdf.indexOf("\nendstream", start) - start);
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(1u << 24, sized.data());
    const QByteArray page = qUncompress(sized + packed);
    QVERIFY2(page.contains(" 96000 Tf"), page.left(400).constData());
    if (ligatures) {
      const QString text = PdfText(dir.filePath("t.pdf"));
      QVERIFY2(text.contains("office fill flow"), qPrintable(text));
    }
  }

  void measuresAreKeptPerFontAndText() {
    PdfPrinter printer;
    LogFont small, big;
    small.height = -40;
    big.height = -80;
    const TextExtent a = printer.MeasureText("WWW", small);
    const TextExtent b = printer.MeasureText("WWW", big);
    const TextExtent c = printer.MeasureText("W", small);
    QVERIFY(a.cx > 0);
    QVERIFY2(std::abs(b.cx - 2 * a.cx) <= 2, qPrintable(QString("%1 %2").arg(a.cx).arg(b.cx)));
    QVERIFY(c.cx < a.cx);
    QCOMPARE(printer.MeasureText("WWW", small).cx, a.cx);
    QCOMPARE(printer.MeasureText("WWW", big).cy, b.cy);
  }

  void aFileIsWholeOrAbsentOnEveryPath() {
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.pdf");
    {
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    PdfPrinter printer;
    printer.setOutputPath(target);
    // Abandoned after drawing: the old file stays, nothing else is left.
    QVERIFY(printer.BeginJob(""));
    printer.Line(0, 0, 100, 100, 0);
    printer.KillDoc();
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    kept.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A folder that does not exist: a failure, and no file.
    printer.setOutputPath(dir.filePath("none/x.pdf"));
    QVERIFY(printer.BeginJob(""));
    printer.Line(0, 0, 100, 100, 0);
    QVERIFY(!printer.EndDoc());
    QVERIFY(QString::fromStdString(printer.Failure()).startsWith("Cannot write "));
    QVERIFY(!QFile::exists(dir.filePath("none/x.pdf")));

    // The next job starts clean and replaces the old file whole.
    printer.setOutputPath(target);
    QVERIFY(printer.BeginJob(""));
    QVERIFY(printer.Failure().empty());
    printer.Line(0, 0, 100, 100, 0);
    QVERIFY(printer.EndDoc());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray written = kept.readAll();
    QVERIFY(written.startsWith("%PDF-1."));
    QVERIFY(written.endsWith("%%EOF\n"));
  }

  // The file goes through the core's one write: each step made to fail keeps the old file,
  // leaves nothing beside it and says why; the printer goes on to the next job.
  void aFailedWriteKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<qulonglong>("atByte");
    QTest::newRow("open, no space") << int(WriteStep::kOpen) << ENOSPC << 0ull;
    QTest::newRow("open, refused") << int(WriteStep::kOpen) << EACCES << 0ull;
    QTest::newRow("first byte, no space") << int(WriteStep::kWrite) << ENOSPC << 0ull;
    QTest::newRow("midway, no space") << int(WriteStep::kWrite) << ENOSPC << 200ull;
    QTest::newRow("midway, i/o error") << int(WriteStep::kWrite) << EIO << 10ull;
    QTest::newRow("sync, i/o error") << int(WriteStep::kSync) << EIO << 0ull;
    QTest::newRow("close, no space") << int(WriteStep::kClose) << ENOSPC << 0ull;
    QTest::newRow("rename, refused") << int(WriteStep::kRename) << EACCES << 0ull;
  }
  void aFailedWriteKeepsTheOldFileAndSaysWhy() {
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(qulonglong, atByte);
    QTemporaryDir dir;
    const QString target = dir.filePath("print.pdf");
    {
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    PdfPrinter printer;
    printer.setOutputPath(target);
    SetWriteFault(WriteFault{static_cast<WriteStep>(step), error, atByte, "/print.pdf"});
    QVERIFY(printer.BeginJob(""));
    printer.Line(0, 0, 100, 100, 0);
    const bool written = printer.EndDoc();
    SetWriteFault(std::nullopt);
    QVERIFY(!written);
    QCOMPARE(QString::fromStdString(printer.Failure()),
             QString("Cannot write %1: %2").arg(target, QString::fromLocal8Bit(strerror(error))));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    kept.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    QVERIFY(printer.BeginJob(""));
    printer.Line(0, 0, 100, 100, 0);
    QVERIFY(printer.EndDoc());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("%PDF-1."));
  }
};

PLENMAR_GUI_TEST(PdfPrinterTest, "pdf_printer_test");
#include "pdf_printer_test.moc"
