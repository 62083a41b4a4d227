// frmFonts, "Set Font Style": the desktop's font families with a sample, the dimension height
// and the decimal places.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace plenmar {

struct Viewer;
class DrawingWidget;
class MessageTable;
class UserSettings;

class FontsDialog : public QDialog {
  Q_OBJECT

 public:
  // `user` keeps where the dialog was.
  FontsDialog(Viewer& viewer, const MessageTable& texts, const UserSettings& user,
              DrawingWidget& drawing, QWidget* parent);

  // Shows the dialog modally; true when OK stored the choices.
  bool Run();
  QListWidget& list() { return *list_; }
  QLineEdit& height() { return *height_; }
  QLineEdit& places() { return *places_; }
  QLabel& sample() { return *sample_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void FillList();
  void Ok();
  void SavePlace();

  Viewer& v_;
  const UserSettings& user_;
  DrawingWidget& drawing_;
  QLabel* sample_;
  QListWidget* list_;
  QProgressBar* progress_;
  QLabel* face_;
  QLineEdit* height_;
  QLineEdit* places_;
  QString heightShown_, placesShown_;
  QListWidgetItem* resolved_ = nullptr;  // the entry the face in use resolved to
  bool stored_ = false;
  bool loaded_ = false;  // the boxes hold the values of a showing not ended by OK
};

}  // namespace plenmar
