// The shortcut keys of the drawing window.
#include "interact/key_commands.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "interact/analysis.h"
#include "interact/cancel_command.h"
#include "interact/pointer_context.h"
#include "interact/zoom_window_tool.h"
#include "output/screen_capture.h"
#include "platform/codepage.h"
#include "platform/numeric_text.h"
#include "view/redraw.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// Key codes as the window passes them: Ctrl+letter is the letter's code - 64.
constexpr int kCtrlB = 2;
// For example, 'E' is 69, so Ctrl+E arrives as 69 − 64 = 5.
constexpr int kCtrlE = 5;
constexpr int kCtrlH = 8;  // also Backspace
constexpr int kCtrlO = 15;
constexpr int kCtrlR = 18;
constexpr int kEscape = 27;

// With a language file loaded, a letter of its shortcut list acts as 500 + its place there.
constexpr int kShortcutBase = 500;
// The position in the list counts from 1. For example, 505 is the list's fifth letter. The codes
// left out of this set are matched by no binding.
constexpr int kShortcutRotate = 501;
constexpr int kShortcutAxis = 502;
constexpr int kShortcutDouble = 504;
constexpr int kShortcutFit = 505;
constexpr int kShortcutHalf = 506;
constexpr int kShortcutRedraw = 508;
constexpr int kShortcutLast = 512;
constexpr int kShortcutWindow = 513;
constexpr int kShortcutEndpoints = 517;

using KeyCommand = void (*)(PointerContext&, Surface&);

// A command that takes a narrower context than the table's: the viewer converts to it.
template <auto F>
void Narrow(PointerContext& v, Surface& s) {
  // The viewer reference converts to the command's narrower context type.
  F(v, s);
}

// The zooms and Zoom Window act on the main window, at its present size.
template <void (*F)(DrawContext&, Surface&)>
void ZoomKey(DrawContext& v, Surface& s) {
  // Making window 0 current and reading its size each time makes the zoom act on the main window
  // even when another window was current.
  v.view.currentWindow = 0;
  readViewSize(v.view, s);
  F(v, s);
}

void BitmapKey(DrawContext& v, Surface&) {
  SaveBitmapCapture(v);
}

void MetafileKey(DrawContext& v, Surface&) {
  SaveMetafileCapture(v);
}

// Ctrl+R draws the elements over the picture with the merge-not pen.
void MergeRedrawKey(DrawContext& v, Surface& s) {
  // The copy pen is restored afterwards, so the ordinary redraws that follow are not drawn with
  // the merge-not pen.
  v.draw.RedrawDrawMode = kMergePenNot;
  drawAllElements(v, s);
  v.draw.RedrawDrawMode = kCopyPen;
}

// Every code a command answers to, and the command.
struct KeyBinding {
  std::array<int, 4> codes;
  KeyCommand command;
};

// Unused slots of each four-code array are zero, which is why code 0 is never matched. The first
// binding that holds the code wins.
constexpr KeyBinding kKeyTable[] = {
    {{kCtrlB}, &Narrow<BitmapKey>},
    {{kCtrlE, 'E', 'e', kShortcutEndpoints}, &Narrow<endpointsVisibleCommand>},
    {{kCtrlH}, &Narrow<MetafileKey>},
    {{kCtrlO}, [](PointerContext& v, Surface&) { ToggleAnalyseLog(v.pickContext()); }},
    {{kCtrlR}, &Narrow<MergeRedrawKey>},
    {{kEscape}, &Narrow<cancelCommand>},
    {{'A', 'a', kShortcutAxis}, &Narrow<axisVisibleCommand>},
    {{'D', 'd', kShortcutDouble}, &Narrow<ZoomKey<zoomDouble>>},
    {{'F', 'f', kShortcutFit}, &Narrow<ZoomKey<zoomFit>>},
    {{'H', 'h', kShortcutHalf}, &Narrow<ZoomKey<zoomHalf>>},
    {{'R', 'r', kShortcutRedraw}, &Narrow<redrawCommand>},
    {{'V', 'v', kShortcutRotate},
     [](PointerContext& v, Surface&) {
       // The rotation opens only when both hooks are set and the availability hook answers true.
       if (v.hooks.rotationAvailable && v.hooks.rotationAvailable() && v.hooks.showRotation)
         v.hooks.showRotation();
     }},
    {{'W', 'w', kShortcutLast}, &Narrow<ZoomKey<zoomLast>>},
    {{'Z', 'z', kShortcutWindow}, &Narrow<ZoomKey<zoomWindowArm>>},
};

constexpr MessageId kShortcutList = MessageId::ShortcutLetters;
constexpr MessageId kYesLetter = MessageId::YesLetter;

}  // namespace

int translateKey(const ModelContext& v, int key) {
  // Without a language file, or for keys outside 1 to 255, the key passes through unchanged.
  if (!v.LanguageFileLoaded || key <= 0 || key > 255) return key;
  const unsigned char upper = Cp1252Upper(static_cast<unsigned char>(key));
  const std::string& list = v.Messages[kShortcutList];
  // The comparison ignores case in code page 1252, and the first occurrence wins. A letter found
  // in the list acts only by its place there, while a letter not in the list keeps its built-in
  // binding.
  for (size_t at = 0; at < list.size(); ++at)
    if (Cp1252Upper(static_cast<unsigned char>(list[at])) == upper)
      return kShortcutBase + static_cast<int>(at) + 1;
  return key;
}

std::string shortcutKeyText(const ModelContext& v, ShortcutCommand command) {
  struct Shortcut {
    ShortcutCommand command;
    char letter;
    int code;
  };
  static constexpr Shortcut kShortcuts[] = {
      {ShortcutCommand::Fit, 'F', kShortcutFit},
      {ShortcutCommand::Half, 'H', kShortcutHalf},
      {ShortcutCommand::Double, 'D', kShortcutDouble},
      {ShortcutCommand::Last, 'W', kShortcutLast},
      {ShortcutCommand::Window, 'Z', kShortcutWindow},
      {ShortcutCommand::Redraw, 'R', kShortcutRedraw},
      {ShortcutCommand::Rotate, 'V', kShortcutRotate},
      {ShortcutCommand::Axis, 'A', kShortcutAxis},
      {ShortcutCommand::Endpoints, 'E', kShortcutEndpoints},
  };
  for (const Shortcut& s : kShortcuts) {
    if (s.command != command) continue;
    const std::string& list = v.Messages[kShortcutList];
    // For example, Endpoints (517) reads place 16. When the list is shorter or holds a blank
    // there, the built-in 'E' is shown.
    const size_t at = static_cast<size_t>(s.code - kShortcutBase - 1);
    if (v.LanguageFileLoaded && at < list.size() && list[at] != ' ')
      return std::string(1, static_cast<char>(Cp1252Upper(static_cast<unsigned char>(list[at]))));
    return std::string(1, s.letter);
  }
  // A command that has no entry gets an empty text.
  return "";
}

void drawWindowKeyPress(PointerContext& v, Surface& s, int, int key) {
  // While work runs, only Escape is passed on. Every key that gets this far lets events in
  // afterwards, whether or not it matched a binding.
  if (v.gate.Busy() && key != kEscape) return;
  const int code = translateKey(v, key);
  for (const KeyBinding& b : kKeyTable) {
    if (code != 0 && std::find(b.codes.begin(), b.codes.end(), code) != b.codes.end()) {
      b.command(v, s);
      break;
    }
  }
  v.gate.LetEventsIn();
}

void drawWindowKeyUp(PrintContext& v, int, int keyCode, int) {
  if (v.gate.Busy()) return;
  // The yes letter is the first character of the trimmed message, upper-cased; 'Y' is used when
  // the message is empty.
  const std::string yes = Trim(v.Messages[kYesLetter]);
  const char y = yes.empty() ? 'Y' : static_cast<char>(std::toupper(yes[0]));
  int16_t& answer = v.print.DialogAnswer;
  // N always answers no and Y always answers yes. J, O and S answer yes only when they are the
  // language's yes letter. Other keys leave the answer unchanged.
  switch (keyCode) {
    case 'J':
      if (y == 'J') answer = kAnswerYes;
      break;
    case 'N':
      answer = kAnswerNo;
      break;
    case 'O':
      if (y == 'O') answer = kAnswerYes;
      break;
    case 'S':
      if (y == 'S') answer = kAnswerYes;
      break;
    case 'Y':
      answer = kAnswerYes;
      break;
    default:
      break;
  }
}

}  // namespace plenmar
