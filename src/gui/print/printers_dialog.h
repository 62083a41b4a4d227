// frmPrinters: printer, orientation, copies and heading before each print; what the choices
// do lives in the core.
#pragma once

#include <QDialog>

#include "print/print_state.h"
#include "print/printer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace plenmar {

class MessageTable;
class UserSettings;
struct PrintContext;

class PrintersDialog : public QDialog {
  Q_OBJECT

 public:
  // `state` is the controls as the core keeps them; `user` keeps where the dialog was.
  PrintersDialog(PrintContext& print, PrinterDialogState& state, const MessageTable& texts,
                 const UserSettings& user, PrinterPlatform& printers, Surface& screen,
                 QWidget* parent);

  // Shows the dialog modally; DialogAnswer says how it ended.
  void Run();

  QComboBox* printerList() const { return list_; }
  QRadioButton* portraitOption() const { return portrait_; }
  QRadioButton* landscapeOption() const { return landscape_; }
  QLineEdit* copiesBox() const { return copies_; }
  QToolButton* spinUp() const { return spinUp_; }
  QToolButton* spinDown() const { return spinDown_; }
  QCheckBox* headerBox() const { return header_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void ok();
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowState();
  void TakeState();
  void Spin(bool up);
  void SavePlace();

  PrintContext& v_;
  PrinterDialogState& state_;
  const UserSettings& user_;
  PrinterPlatform& printers_;
  Surface& screen_;
  QComboBox* list_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QToolButton* spinUp_ = nullptr;
  QToolButton* spinDown_ = nullptr;
  QRadioButton* areaWindow_ = nullptr;
  QRadioButton* areaWhole_ = nullptr;
  QRadioButton* areaScale_ = nullptr;
  QLineEdit* scale_ = nullptr;
  QCheckBox* header_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace plenmar
