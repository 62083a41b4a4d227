// Reads a capture metafile back through an independent converter (emf2svg) and checks that
// every pixel survives the trip.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_registry.h"
#include "output/metafile_writer.h"
#include "platform/atomic_file.h"

using plenmar::BuildCaptureMetafile;
using plenmar::CapturedPicture;
using plenmar::WriteFileReplacing;

namespace {

// A fixed path: the test fails with a message when the file is not executable, and PATH is not
// searched.
const QString kConverter = QStringLiteral("/usr/bin/emf2svg-conv");

// Odd sizes so the rows need padding; lines of several colours in every direction so a flip,
// a shift or swapped colour channels all show.
QImage Pattern() {
  QImage image(37, 23, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QColor(255, 0, 0));
  p.drawLine(0, 0, 36, 0);
  p.setPen(QColor(0, 0, 255));
  p.drawLine(0, 22, 36, 22);
  p.setPen(QColor(0, 160, 0));
  p.drawLine(0, 0, 0, 22);
  p.setPen(QColor(255, 200, 0));
  p.drawLine(36, 1, 36, 21);
  p.setPen(QColor(18, 52, 86));
  p.drawLine(1, 1, 22, 22);
  p.setPen(QColor(200, 0, 200));
  p.drawLine(30, 3, 5, 18);
  p.setPen(QColor(0, 200, 200));
  p.drawLine(3, 11, 33, 11);
  p.end();
  image.setPixel(1, 1, qRgb(1, 2, 3));  // one pixel unlike its neighbours, near a corner
  return image;
}

// Copies the image row by row, top row first, into the picture's pixel list, masking off alpha so
// each entry is 0xRRGGBB.
CapturedPicture ToPicture(const QImage& image) {
  CapturedPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(row[x] & 0xFFFFFFu);
  }
  // Physical size and resolution of the picture; the checks below read back only the pixels and
  // the placement in pixels.
  picture.horzSizeMM = 338;
  picture.vertSizeMM = 270;
  picture.horzRes = 1280;
  picture.vertRes = 1024;
  return picture;
}

}  // namespace

class MetafileReadbackTest : public QObject {
  Q_OBJECT

 private slots:
  void converterSeesEveryPixel() {
    QVERIFY2(QFileInfo(kConverter).isExecutable(), "emf2svg-conv is not installed");
    const QImage original = Pattern();
    // has_value is checked before the result is dereferenced for writing.
    const auto emf = BuildCaptureMetafile(ToPicture(original));
    QVERIFY(emf.has_value());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString emfPath = dir.filePath("capture.emf");
    const QString svgPath = dir.filePath("capture.svg");
    QVERIFY(WriteFileReplacing(emfPath.toStdString(), *emf));

    QProcess convert;
    // -i names the EMF input and -o the SVG output; waitForFinished allows up to a minute.
    convert.start(kConverter, {"-i", emfPath, "-o", svgPath});
    QVERIFY2(convert.waitForFinished(60000), qPrintable(convert.errorString()));
    QCOMPARE(convert.exitStatus(), QProcess::NormalExit);
    QVERIFY2(convert.exitCode() == 0, convert.readAllStandardError().constData());

    QFile svgFile(svgPath);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(svgFile.readAll());
    // emf2svg writes the bitmap as <image width=".." height=".." x=".." y=".." xlink:href=..>.
    static const QRegularExpression imageElement(QStringLiteral("<image\\b[^>]*>"));
    // Exactly one image element is expected: none means the bitmap was lost, two means it was
    // split or duplicated.
    auto images = imageElement.globalMatch(svg);
    QVERIFY2(images.hasNext(), qPrintable(svg.left(2000)));
    const QString element = images.next().captured(0);
    QVERIFY2(!images.hasNext(), "more than one image");

    // Pulls the quoted value of the named attribute from the matched element.
    auto attribute = [&element](const QString& name) {
      const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
      return re.match(element).captured(1);
    };
    // Placement at (0, 0) with the source's 37 by 23 size shows the bitmap was neither shifted nor
    // scaled.
    QCOMPARE(attribute("x").toDouble(), 0.0);
    QCOMPARE(attribute("y").toDouble(), 0.0);
    QCOMPARE(attribute("width").toDouble(), 37.0);
    QCOMPARE(attribute("height").toDouble(), 23.0);
    const QString href = attribute("xlink:href");
    const QString prefix = QStringLiteral("data:image/png;base64,");
    QVERIFY2(href.startsWith(prefix), qPrintable(href.left(60)));

    // The base64 result is false on malformed input, so it is checked before the PNG is loaded.
    const auto decoded = QByteArray::fromBase64Encoding(href.mid(prefix.size()).toLatin1());
    QVERIFY(decoded);
    QImage back;
    QVERIFY(back.loadFromData(*decoded, "PNG"));
    // Converted to RGB32 so that pixel() compares in the same format as the pattern, whatever
    // format the PNG decoded to.
    back = back.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), original.size());
    for (int y = 0; y < original.height(); ++y) {
      for (int x = 0; x < original.width(); ++x) {
        const QRgb want = original.pixel(x, y) & 0xFFFFFFu;
        const QRgb got = back.pixel(x, y) & 0xFFFFFFu;
        // Fails at the first differing pixel, reporting its position and both colours as six hex
        // digits.
        if (want != got) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 instead of %4")
                               .arg(x)
                               .arg(y)
                               .arg(got, 6, 16, QChar('0'))
                               .arg(want, 6, 16, QChar('0'))));
        }
      }
    }
  }
};

PLENMAR_GUI_TEST(MetafileReadbackTest, "metafile_readback_test");
#include "metafile_readback_test.moc"
