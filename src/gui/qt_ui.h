// The Ui services on Qt: message boxes, the beep, the status panel and the event pump.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <functional>

#include "analyse_window.h"
#include "image_surface.h"
#include "platform/ui.h"

namespace plenmar {

class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}

  // The window message boxes belong to.
  void setParent(QWidget* parent) { parent_ = parent; }
  // The panel that shows the status caption; none before the main window exists.
  void setStatusPanel(QLabel* panel) { statusPanel_ = panel; }

  int ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                  MessageButtons buttons) override;
  int Ask(const Question& q) override;
  void Beep(int type) override;
  void SetStatusCaption(const std::string& caption) override;
  void ProcessEvents() override;
  void SetDrawingPointer(int pointer) override;
  void FocusDrawWindow() override;
  void ShowProgress(const ProgressBar& bar) override;
  void SetWindowCaption(const std::string& caption) override;
  std::optional<OpenFileChoice> ChooseOpenFile(const OpenFileRequest& request) override;
  bool OpenUrl(const std::string& url) override;
  void SetMouseBoxCaption(const std::string& caption) override;
  void ShowDrawingPopup(int x, int y) override;
  std::optional<WindowPicture> GrabDrawWindow() override;
  bool SaveDrawWindowBitmap(const std::string& path) override;
  void ShowReportWindow(const ReportWindowContent& content) override;
  void HideReportWindow() override;
  void SetReportPointer(int pointer) override;
  void SetClipboardText(const std::string& text) override;
  // The report window of Analyse and Distance; none before the main window exists.
  void setReportWindow(AnalyseWindow* window) { reportWindow_ = window; }

  // The panel of the pointer readout; none before the main window exists.
  void setMouseBox(QLabel* box) { mouseBox_ = box; }
  // The image the drawing window shows, for the captures.
  void setDrawSurface(ImageSurface* surface) { drawSurface_ = surface; }
  // Shows the drawing window's pop-up menu at a pixel of that window.
  std::function<void(int, int)> onPopup;

  void setProgressBar(QProgressBar* bar) { progressBar_ = bar; }

  // The widget that shows the drawing surface; none before the main window exists.
  void setDrawWindow(QWidget* window) { drawWindow_ = window; }

 private:
  QPointer<QWidget> parent_;
  QPointer<QLabel> statusPanel_;
  QPointer<QWidget> drawWindow_;
  QPointer<QProgressBar> progressBar_;
  QPointer<QLabel> mouseBox_;
  QPointer<AnalyseWindow> reportWindow_;
  ImageSurface* drawSurface_ = nullptr;
};

// Core texts are Windows-1252 bytes; the widgets take Unicode.
QString FromCodePage(const std::string& text);
std::string ToCodePage(const QString& text);

}  // namespace plenmar
