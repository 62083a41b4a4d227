// frmAnalyse: the small topmost window with the report of the last Analyse or Distance pick;
// a double click copies the report, and the keyboard goes back to the drawing at once.
#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include "app/window_checks.h"
#include "interact/pick_context.h"
#include "platform/ui.h"

namespace plenmar {

class UserSettings;

class AnalyseWindow : public QWidget {
  Q_OBJECT

 public:
  // `pick` is what the copy takes the report from; `user` keeps where the window was.
  AnalyseWindow(PickContext pick, const UserSettings& user, const ReportWindowLook& look,
                QWidget* drawing, QWidget* parent);

  // Shows the items one a line, sized to them.
  void ShowContent(const ReportWindowContent& content);
  void SetPanelPointer(int pointer);
  QPlainTextEdit& panel() { return *panel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();
  void SavePlace();
  void Copy();

  PickContext pick_;
  const UserSettings& user_;
  QWidget* drawing_;
  QPlainTextEdit* panel_;
  QTimer focusBack_;
  bool placed_ = false;
};

}  // namespace plenmar
