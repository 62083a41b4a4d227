// frmAnalyse: the small topmost window with the report of the last Analyse or Distance pick;
// a double click copies the report, and the keyboard goes back to the drawing at once.
#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include "platform/ui.h"

namespace plenmar {

struct Viewer;

class AnalyseWindow : public QWidget {
  Q_OBJECT

 public:
  AnalyseWindow(Viewer& viewer, QWidget* drawing, QWidget* parent);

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

  Viewer& v_;
  QWidget* drawing_;
  QPlainTextEdit* panel_;
  QTimer focusBack_;
  bool placed_ = false;
};

}  // namespace plenmar
