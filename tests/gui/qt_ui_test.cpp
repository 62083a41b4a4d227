// Tests of the Qt Ui services: code-page conversion, the status panel and message answers.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <utility>

#include "gui_test_registry.h"
#include "qt_ui.h"

using plenmar::FromCodePage;
using plenmar::QtUi;
using plenmar::ToCodePage;

// Each slot makes its own QtUi, so no panel, answer or state carries from one case into the next.
class QtUiTest : public QObject {
  Q_OBJECT

 private slots:
  void codePageMapsTheWindowsRange() {
    // Bytes above 0x7F turn into the characters shown and back again, while a character with no
    // byte in the code page comes out as a single '?', so ToCodePage loses text outside the page.
    QCOMPARE(FromCodePage("\x80\xAE\xD8"), QString::fromUtf8("€®Ø"));
    QCOMPARE(ToCodePage(QString::fromUtf8("€®Ø")), std::string("\x80\xAE\xD8"));
    QCOMPARE(ToCodePage(QString::fromUtf8("漢")), std::string("?"));
  }

  void codePageRoundTripsEveryByte() {
    std::string all;
    // All 256 byte values go in, NUL included, so the std::string holds embedded zeros. The round
    // trip must give every byte back unchanged, so each byte needs a character that converts back
    // to that same byte.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    QCOMPARE(ToCodePage(FromCodePage(all)), all);
  }

  void statusCaptionReachesThePanel() {
    QLabel panel;
    QtUi ui;
    // A caption set while no panel is attached must be harmless. Only the caption set after
    // setStatusPanel is checked against the label.
    ui.SetStatusCaption(" before the panel exists");
    ui.setStatusPanel(&panel);
    ui.SetStatusCaption(" Loaded File [PART]");
    QCOMPARE(panel.text(), QString(" Loaded File [PART]"));
  }

  void messageBoxAnswersWithTheButtonPressed() {
    QtUi ui;
    QString seenTitle, seenText;
    // The single-shot timer fires once ShowMessage's box runs its modal loop. Clicking No ends
    // that loop, so ShowMessage returns and its answer can be compared.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seenTitle = box->windowTitle();
      seenText = box->text();
      box->button(QMessageBox::No)->click();
    });
    const int answer =
        ui.ShowMessage("Delete Current Geometry", "Confirm", plenmar::MessageIcon::Question,
                       plenmar::MessageButtons::YesNo);
    QCOMPARE(answer, int(plenmar::kAnswerNo));
    QCOMPARE(seenTitle, QString("Confirm"));
    QCOMPARE(seenText, QString("Delete Current Geometry"));
  }

  // The replace question: its buttons named for what they do and chosen by their letters, the
  // incoming file below the text, and Escape for Cancel.
  void aQuestionAnswersByItsButtonsKeys() {
    // The \x96 byte in two captions is code-page text. The checks below expect it as an en dash,
    // so the captions reach the buttons converted from the code page.
    const plenmar::Question q{"Delete Current Geometry", "/home/a/part.geo", "Delete",
                              "&Yes \x96 replace",       "&No \x96 add",     "Cancel"};
    struct Case {
      int key;
      int answer;
    };
    // Each case gets a fresh QtUi and box. Y and N must pick their buttons by the letter after the
    // ampersand, and Escape must give kAnswerCancel.
    for (const Case c : {Case{Qt::Key_Y, plenmar::kAnswerYes}, Case{Qt::Key_N, plenmar::kAnswerNo},
                         Case{Qt::Key_Escape, plenmar::kAnswerCancel}}) {
      QtUi ui;
      QStringList buttons;
      QString detail;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        detail = box->informativeText();
        QCOMPARE(box->icon(), QMessageBox::Question);
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
      });
      QCOMPARE(ui.Ask(q), c.answer);
      QVERIFY(buttons.contains(QString::fromUtf8("&Yes – replace")));
      QVERIFY(buttons.contains(QString::fromUtf8("&No – add")));
      QVERIFY(buttons.contains("Cancel"));
      QCOMPARE(detail, QString("/home/a/part.geo"));
    }
  }

  // With no browser the desktop's opener fails; Qt's openUrl still said the page was shown.
  void aPageNoBrowserTakesIsReportedAsNotOpened() {
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // Two folders each get a shell script named xdg-open, one exiting 3 and one exiting 0.
    // Whichever folder is put first on PATH decides which opener runs.
    for (const auto& [name, code] : {std::pair{"failing", 3}, std::pair{"working", 0}}) {
      const QString folder = bin.filePath(name);
      QVERIFY(QDir().mkpath(folder));
      QFile opener(folder + "/xdg-open");
      QVERIFY(opener.open(QIODevice::WriteOnly));
      opener.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(code) + "\n");
      opener.close();
      // Without owner execute permission the script could not run at all, and both cases would
      // fail alike.
      opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    QtUi ui;
    qputenv("PATH", bin.filePath("failing").toUtf8() + ":" + path);
    QVERIFY(!ui.OpenUrl("http://www.plenmar.example.com"));
    qputenv("PATH", bin.filePath("working").toUtf8() + ":" + path);
    QVERIFY(ui.OpenUrl("http://www.plenmar.example.com"));
    // PATH is put back so later tests find the real tools again.
    qputenv("PATH", path);
  }
};

PLENMAR_GUI_TEST(QtUiTest, "qt_ui_test");
#include "qt_ui_test.moc"
