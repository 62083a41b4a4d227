// A Ui without windows, for the command-line modes and the tests: message boxes are written
// to a stream as "Title: text" and answered from a script.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"

namespace plenmar {

class HeadlessUi : public Ui {
 public:
  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
    std::string detail;  // a question's line below the text
  };

  // `log` receives every message box; null keeps them only in `messages`.
  explicit HeadlessUi(std::ostream* log = nullptr) : log_(log) {}

  int ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                  MessageButtons buttons) override;
  // A question is kept as a Yes/No/Cancel message box and answered as one.
  int Ask(const Question& q) override;
  void Beep(int type) override { beeps.push_back(type); }
  void SetStatusCaption(const std::string& caption) override { statusCaption = caption; }
  void ProcessEvents() override;
  void SetDrawingPointer(int pointer) override { drawingPointer = pointer; }
  void FocusDrawWindow() override { ++focusRequests; }
  void ShowProgress(const ProgressBar& bar) override { progress = bar; }
  void SetWindowCaption(const std::string& c) override { caption = c; }
  std::optional<OpenFileChoice> ChooseOpenFile(const OpenFileRequest& request) override;
  void SetMouseBoxCaption(const std::string& c) override { mouseBox = c; }
  void ShowDrawingPopup(int x, int y) override { popups.push_back({x, y}); }
  std::optional<WindowPicture> GrabDrawWindow() override { return picture; }
  bool SaveDrawWindowBitmap(const std::string& path) override;
  void ShowReportWindow(const ReportWindowContent& c) override {
    report = c;
    reportShown = true;
  }
  void HideReportWindow() override { reportShown = false; }
  void SetReportPointer(int pointer) override { reportPointer = pointer; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return canOpenUrls;
  }

  // Answers given to the next message boxes, in order. When none is left, a box is answered
  // with its first button (OK or Yes).
  std::deque<int> answers;
  // Called from ProcessEvents, so that a test can act as a pending event (an Escape key).
  std::function<void()> onProcessEvents;

  std::vector<Message> messages;
  std::vector<int> beeps;
  std::string statusCaption;
  int eventTurns = 0;
  int drawingPointer = 0;
  int focusRequests = 0;
  ProgressBar progress;
  std::string caption;
  // Answers of the Open dialog, in order; none left (or an empty one) is a Cancel.
  std::deque<std::optional<OpenFileChoice>> openFileAnswers;
  std::vector<OpenFileRequest> openFileRequests;
  std::vector<std::string> openedUrls;
  bool canOpenUrls = true;
  std::string mouseBox;
  std::vector<std::pair<int, int>> popups;
  // What the drawing window shows; the bitmap file is written as a plain 24-bit bitmap of it.
  std::optional<WindowPicture> picture;
  std::vector<std::string> savedBitmaps;
  ReportWindowContent report;
  bool reportShown = false;
  int reportPointer = 0;
  std::string clipboard;

 private:
  std::ostream* log_;
};

}  // namespace plenmar
