// frmPrinters and File, Print under the offscreen platform: the PDF printer always listed, the
// stored choice restored, the copies spin and box, Return and Escape, the "Save PDF" dialog,
// and a whole print that Escape cuts short.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "gui_test_registry.h"
#include "model/element_store.h"
#include "print/print_menu.h"
#include "print/printers_dialog.h"
#include "print/qt_printers.h"
#include "qt_ui.h"
#include "settings/options.h"
#include "title_width.h"
#include "view/view_mapping.h"

using namespace plenmar;

namespace {

// Runs `act` on the modal window that shows up next; one that a failed check leaves open is
// cancelled, so the test fails instead of waiting.
void WhenModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    QVERIFY(modal != nullptr);
    act(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
      dialog->reject();
  });
}

struct Scene {
  QTemporaryDir dir;
  QtUi ui;
  SystemClock clock;
  Viewer v{ui, clock};
  DrawingWidget drawing;
  QtPrinters printers{v, drawing.surface(), nullptr};
  Scene(QStringList desktop = {}, QString defaultName = {}) {
    v.user = UserSettings(dir.path().toStdString());
    printers.desktopPrinters = [desktop] { return desktop; };
    printers.desktopDefault = [defaultName] { return defaultName; };
  }
  PrintersDialog& dialog() { return printers.dialog(); }
};

}  // namespace

class PrintersDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void thePdfPrinterIsListedAndChosenOnAFreshMachine() {
    Scene s;
    WhenModal([&](QWidget*) {
      QCOMPARE(s.dialog().windowTitle(), QString("Select Printer and Orientation"));
      QCOMPARE(s.dialog().printerList()->count(), 1);
      QCOMPARE(s.dialog().printerList()->currentText(), QString("PDF file"));
      QVERIFY(s.dialog().landscapeOption()->isChecked());
      QVERIFY(s.dialog().headerBox()->isChecked());
      QCOMPARE(s.dialog().headerBox()->text(), QString("Print Geometry Filename"));
      QTest::keyClick(&s.dialog(), Qt::Key_Return);  // OK is the default button
    });
    s.printers.ShowPrinterDialog();
    QCOMPARE(int(s.v.print.DialogAnswer), int(kAnswerYes));
    QCOMPARE(s.v.print.PrinterName, std::string("PDF file"));
  }

  void theDesktopDefaultComesFirstThenTheStoredChoice() {
    Scene fresh({"Office Laser", "Plotter"}, "Plotter");
    WhenModal([&](QWidget*) {
      QCOMPARE(fresh.dialog().printerList()->count(), 3);
      QCOMPARE(fresh.dialog().printerList()->itemText(2), QString("PDF file"));
      QCOMPARE(fresh.dialog().printerList()->currentText(), QString("Plotter"));
      fresh.dialog().printerList()->setCurrentIndex(0);
      fresh.dialog().portraitOption()->setChecked(true);
      fresh.dialog().okButton()->click();
    });
    fresh.printers.ShowPrinterDialog();

    // The next run finds the stored name and orientation, though the default changed.
    Scene next({"Plotter", "Office Laser"}, "Plotter");
    next.v.user = fresh.v.user;
    WhenModal([&](QWidget*) {
      QCOMPARE(next.dialog().printerList()->currentText(), QString("Office Laser"));
      QVERIFY(next.dialog().portraitOption()->isChecked());
      QTest::keyClick(&next.dialog(), Qt::Key_Escape);
    });
    next.printers.ShowPrinterDialog();
    QCOMPARE(int(next.v.print.DialogAnswer), int(kAnswerNo));
    QCOMPARE(next.v.print.PrinterName, std::string());
  }

  // The dialog is hidden, not unloaded: after Cancel its controls showed the choices of the
  // last OK again, not the ones the user had made.
  void cancelKeepsTheControlsAsTheUserLeftThem() {
    Scene s;
    WhenModal([&](QWidget*) {
      s.dialog().portraitOption()->setChecked(true);
      s.dialog().copiesBox()->setText("3");
      s.dialog().headerBox()->setChecked(false);
      QTest::keyClick(&s.dialog(), Qt::Key_Escape);
    });
    s.printers.ShowPrinterDialog();
    QCOMPARE(int(s.v.print.DialogAnswer), int(kAnswerNo));
    QCOMPARE(s.v.print.Copies, 1);  // nothing was taken for printing
    WhenModal([&](QWidget*) {
      QVERIFY(s.dialog().portraitOption()->isChecked());
      QCOMPARE(s.dialog().copiesBox()->text(), QString("3"));
      QVERIFY(!s.dialog().headerBox()->isChecked());
      s.dialog().cancelButton()->click();
    });
    s.printers.ShowPrinterDialog();
  }

  // The print area: a typed scale picks "Scale 1:", a wrong one keeps the dialog open, and the
  // choice is there at the next showing.
  void thePrintAreaIsChosenCheckedAndKept() {
    Scene s;
    auto* scale = s.dialog().findChild<QLineEdit*>("txtScale");
    auto* atScale = s.dialog().findChild<QRadioButton*>("optAreaScale");
    QVERIFY(scale != nullptr && atScale != nullptr);
    WhenModal([&](QWidget*) {
      QVERIFY(s.dialog().findChild<QRadioButton*>("optAreaWindow")->isChecked());
      scale->clear();
      QTest::keyClicks(scale, "0");
      QVERIFY(atScale->isChecked());
      WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });  // the message
      s.dialog().okButton()->click();
      QVERIFY(s.dialog().isVisible());
      scale->clear();
      QTest::keyClicks(scale, "2");
      s.dialog().okButton()->click();
    });
    s.printers.ShowPrinterDialog();
    QCOMPARE(int(s.v.print.DialogAnswer), int(kAnswerYes));
    QCOMPARE(int(s.v.print.area.area), int(PrintArea::Scale));
    QCOMPARE(s.v.print.area.scale, 2.0);
    WhenModal([&](QWidget*) {
      QVERIFY(atScale->isChecked());
      QCOMPARE(scale->text(), QString("2"));
      s.dialog().findChild<QRadioButton*>("optAreaWhole")->click();
      s.dialog().okButton()->click();
    });
    s.printers.ShowPrinterDialog();
    QCOMPARE(int(s.v.print.area.area), int(PrintArea::WholeDrawing));
  }

  // "Select Prin…Orientation": the dialog was narrower than its caption.
  void theDialogIsWideEnoughForItsTitle() {
    Scene s;
    int width = 0, needed = 0;
    WhenModal([&](QWidget*) {
      width = s.dialog().width();
      needed = TitleWidth(s.dialog());
      s.dialog().cancelButton()->click();
    });
    s.printers.ShowPrinterDialog();
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
  }

  void copiesSpinWrapsAndTheBoxKeepsOneToNinetyNine() {
    Scene s;
    WhenModal([&](QWidget*) {
      PrintersDialog& d = s.dialog();
      QLineEdit* copies = d.copiesBox();
      QCOMPARE(copies->text(), QString("1"));
      d.spinDown()->click();
      QCOMPARE(copies->text(), QString("99"));
      d.spinUp()->click();
      QCOMPARE(copies->text(), QString("1"));
      copies->setText("0");
      QFocusEvent focusOut(QEvent::FocusOut);  // the box loses the focus
      QApplication::sendEvent(copies, &focusOut);
      QCOMPARE(copies->text(), QString("1"));
      copies->setText("abc");
      QApplication::sendEvent(copies, &focusOut);
      QCOMPARE(copies->text(), QString("1"));
      copies->setText("150");
      d.okButton()->click();
    });
    s.printers.ShowPrinterDialog();
    QCOMPARE(s.v.print.Copies, 99);
    QCOMPARE(s.dialog().copiesBox()->text(), QString("99"));
  }

  void savePdfOffersTheDrawingsNameAndReturnTakesIt() {
    const MessageTable m;
    QTemporaryDir dir;
    const QString offered = PdfPrinter::OfferedPath((dir.path() + "/part.kvt").toStdString());
    QCOMPARE(offered, dir.path() + "/part.pdf");
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), QString("Save PDF"));
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    const std::optional<QString> chosen = AskPdfPath(nullptr, m, offered);
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, offered);
  }

  // File, Print through every dialog; an Escape that arrives during the page ends the loop,
  // and the part drawn is still written.
  void aWholePrintThatEscapeCutsShort() {
    Scene s;
    QWidget window;
    s.ui.setParent(&window);
    s.drawing.resize(400, 300);
    s.drawing.setViewer(&s.v);
    readViewSize(s.v.view, s.drawing.surface());
    for (int i = 0; i < 200; ++i) {
      s.v.cur = CurrentElement{};
      s.v.cur.CurKind = kLine;
      s.v.cur.CurCoord = {0, 0, double(i), 0, 50, double(i), 0};
      ++s.v.store.ElementCount;
      SaveElement(s.v.storeContext(), s.v.store.ElementCount);
    }
    const QString pdf = s.dir.path() + "/drawing.pdf";
    PrintCommands commands(s.v, s.drawing, &window);
    commands.printers().desktopPrinters = [] { return QStringList(); };
    commands.printers().pdf().askPath = [&](const QString&) -> std::optional<QString> {
      // Escape is pressed as the page starts.
      QKeyEvent* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::postEvent(&s.drawing, esc);
      return pdf;
    };
    QStringList seen;
    WhenModal([&](QWidget*) {
      QTest::keyClick(&commands.printers().dialog(), Qt::Key_Return);
      WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        seen << box->windowTitle() << box->text();
        box->button(QMessageBox::Ok)->click();
      });
    });
    const ViewState before = s.v.view;
    commands.Print();
    QCOMPARE(seen, QStringList({"Print Geometry - Confirm", "To the PDF file (Landscape)"}));
    QVERIFY(QFile::exists(pdf));
    QVERIFY(QFile(pdf).size() > 0);
    QVERIFY(!s.v.gate.Doing(WorkKind::Print));
    QCOMPARE(s.v.view.cur().scale, before.cur().scale);
    QCOMPARE(s.v.view.cur().originX, before.cur().originX);
    QCOMPARE(s.v.status.StatusText.rfind("Print Geometry cut short by Esc", 0), size_t(0));
  }
};

PLENMAR_GUI_TEST(PrintersDialogTest, "printers_dialog_test");
#include "printers_dialog_test.moc"
