// File, Print Preview: the page the chosen printer would get, drawn by the same print driver
// into a preview, from which the user prints it or closes.
#pragma once

#include <QDialog>
#include <memory>

class QPrintPreviewWidget;
class QPrinter;
class QLabel;

namespace plenmar {

class DrawingWidget;
class PrintCommands;
class Printer;
class MessageTable;
struct PrintContext;
struct Viewer;

class PrintPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  PrintPreviewDialog(Viewer& viewer, DrawingWidget& drawing, PrintCommands& commands,
                     QWidget* parent);
  ~PrintPreviewDialog() override;

  // Finds the chosen printer and draws its page; false (and a message) when there is none.
  bool Prepare();
  QPrintPreviewWidget& preview() { return *preview_; }
  // How many times the print driver drew the page into the preview.
  int pagesDrawn() const { return pagesDrawn_; }

 private:
  void DrawPage(QPrinter* target);
  void PrintPage();
  void ChoosePrinter();

  PrintContext& v_;
  const MessageTable& texts_;
  DrawingWidget& drawing_;
  PrintCommands& commands_;
  QPrintPreviewWidget* preview_ = nullptr;
  std::unique_ptr<QPrinter> page_;  // the preview's own printer, never printed on
  QLabel* heading_ = nullptr;
  Printer* printer_ = nullptr;
  int pagesDrawn_ = 0;
};

}  // namespace plenmar
