// The user-interface services the core asks for: message boxes, beeps, the status line and
// letting pending window events run. The window layer and the headless runner implement it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window_picture.h"

namespace plenmar {

// The progress bar at the foot of the main window.
struct ProgressBar {
  int value = 0;
  int maximum = 100;
  bool visible = false;
};

// What the Open dialog is asked to show, and what it answers.
struct OpenFileRequest {
  std::string fileName;
  std::string defaultExtension;
  std::string filter;  // "description|patterns", patterns separated by ";"
  std::string title;
  std::optional<int> filterIndex;
  std::string folder;  // where the dialog opens; empty: where the process runs
};
struct OpenFileChoice {
  std::string path;
  int filterIndex = 1;
};

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Answers of a message box, numbered as the platform numbers them.
enum MessageAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

// Pointers of the drawing window besides the settings' arrow (0) and cross hair (2).
inline constexpr int kHourglassPointer = 11;
inline constexpr int kCustomPointer = 99;     // the program's own picture
inline constexpr int kAnalysisPointer = 199;  // its picture while Analyse waits for a pick

// What the report window shows: its caption and one item a line.
struct ReportWindowContent {
  std::string caption;
  std::vector<std::string> lines;
};

// A question whose buttons say what they do: Yes and No with labels of their own (an '&' before
// a button's key letter), a line below the text (a file's name, say), and Cancel, which Escape
// chooses too.
struct Question {
  std::string text;
  std::string detail;
  std::string title;
  std::string yes;
  std::string no;
  std::string cancel;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // Shows a modal message box and returns the button chosen.
  virtual int ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) = 0;
  // Asks `q` and returns kAnswerYes, kAnswerNo or kAnswerCancel.
  virtual int Ask(const Question& q) = 0;
  // Plays the platform's message beep of the given type (0 is the plain beep).
  virtual void Beep(int type) = 0;
  // Sets the caption of the status panel at the foot of the main window.
  virtual void SetStatusCaption(const std::string& caption) = 0;
  // Lets pending window events run once.
  virtual void ProcessEvents() = 0;
  // The pointer over the drawing window: 0 default, 2 cross hair, or one of the above.
  virtual void SetDrawingPointer(int pointer) = 0;
  // Gives the drawing window the keyboard focus.
  virtual void FocusDrawWindow() = 0;
  // Shows the progress bar as the record says.
  virtual void ShowProgress(const ProgressBar& bar) = 0;
  // The main window's caption.
  virtual void SetWindowCaption(const std::string& caption) = 0;
  // Opens a web page in the desktop's browser; false when that is not possible.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The Open dialog; nothing when it is cancelled.
  virtual std::optional<OpenFileChoice> ChooseOpenFile(const OpenFileRequest& request) = 0;
  // The pointer readout on the button bar.
  virtual void SetMouseBoxCaption(const std::string& caption) = 0;
  // The drawing window's pop-up menu at a pixel of the window; its items call back into the
  // pointer commands.
  virtual void ShowDrawingPopup(int x, int y) = 0;
  // The drawing window's persistent image; nothing when there is no window.
  virtual std::optional<WindowPicture> GrabDrawWindow() = 0;
  // Saves the persistent image as a Windows bitmap file, replacing the file at `path` (never
  // writing through a link there); false when it could not be written.
  virtual bool SaveDrawWindowBitmap(const std::string& path) = 0;
  // The topmost report window of Analyse and Distance, shown or updated, and hidden.
  virtual void ShowReportWindow(const ReportWindowContent& content) = 0;
  virtual void HideReportWindow() = 0;
  // The pointer over the report window: 0 the arrow, kCustomPointer the analysis picture.
  virtual void SetReportPointer(int pointer) = 0;
  // Puts text on the clipboard.
  virtual void SetClipboardText(const std::string& text) = 0;
};

// Seconds since local midnight, as the platform's timer gives them.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() = 0;
};

// The machine's own clock.
class SystemClock final : public Clock {
 public:
  double SecondsSinceMidnight() override;

 private:
  double utcOffset_ = 0;
  double offsetTakenAt_ = -1e18;
};

}  // namespace plenmar
