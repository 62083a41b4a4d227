// The shortcut keys of the drawing window.
#include "interact/key_commands.h"

#include <cctype>

#include "interact/analysis.h"
#include "interact/cancel_command.h"
#include "output/screen_capture.h"
#include "platform/numeric_text.h"
#include "view/redraw.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"
#include "view/zoom.h"
#include "viewer.h"

namespace plenmar {

namespace {

constexpr int kEscape = 27;
constexpr int kShortcutList = 1098;
constexpr int kYesLetter = 1055;

void ZoomKey(Viewer& v, Surface& s, void (*command)(Viewer&, Surface&)) {
  v.view.currentWindow = 0;
  readViewSize(v.view, s);
  command(v, s);
}

}  // namespace

int translateKey(const Viewer& v, int key) {
  if (!v.LanguageFileLoaded || key <= 0 || key > 255) return key;
  const char upper = static_cast<char>(std::toupper(key));
  const std::string& list = v.Messages[kShortcutList];
  const size_t at = list.find(upper);
  return at == std::string::npos ? key : 500 + static_cast<int>(at) + 1;
}

void drawWindowKeyPress(Viewer& v, Surface& s, int, int key) {
  if ((v.draw.RedrawBusy || v.print.Running) && key != kEscape) return;
  switch (translateKey(v, key)) {
    case 2:
      SaveBitmapCapture(v);
      break;
    case 5:
    case 'E':
    case 'e':
    case 517:
      endpointsVisibleCommand(v, s);
      break;
    case 8:
      SaveMetafileCapture(v);
      break;
    case 15:
      ToggleAnalyseLog(v);
      break;
    case 18:
      v.draw.RedrawDrawMode = kMergePenNot;
      drawAllElements(v, s);
      v.draw.RedrawDrawMode = kCopyPen;
      break;
    case kEscape:
      cancelCommand(v, s);
      break;
    case 'A':
    case 'a':
    case 502:
      axisVisibleCommand(v, s);
      break;
    case 'D':
    case 'd':
    case 504:
      ZoomKey(v, s, &zoomDouble);
      break;
    case 'F':
    case 'f':
    case 505:
      ZoomKey(v, s, &zoomFit);
      break;
    case 'H':
    case 'h':
    case 506:
      ZoomKey(v, s, &zoomHalf);
      break;
    case 'R':
    case 'r':
    case 508:
      redrawCommand(v, s);
      break;
    case 'V':
    case 'v':
    case 501:
      if (v.hooks.rotationAvailable && v.hooks.rotationAvailable() && v.hooks.showRotation)
        v.hooks.showRotation();
      break;
    case 'W':
    case 'w':
    case 512:
      ZoomKey(v, s, &zoomLast);
      break;
    case 'Z':
    case 'z':
    case 513:
      ZoomKey(v, s, &zoomWindowArm);
      break;
    default:
      break;
  }
  v.ui.ProcessEvents();
}

void drawWindowKeyUp(Viewer& v, int, int keyCode, int) {
  if (v.print.Running) return;
  const std::string yes = Trim(v.Messages[kYesLetter]);
  const char y = yes.empty() ? 'Y' : static_cast<char>(std::toupper(yes[0]));
  int16_t& answer = v.pointer.DialogAnswer;
  switch (keyCode) {
    case 'J':
      if (y == 'J') answer = 6;
      break;
    case 'N':
      answer = 7;
      break;
    case 'O':
      if (y == 'O') answer = 6;
      break;
    case 'S':
      if (y == 'S') answer = 6;
      break;
    case 'Y':
      answer = 6;
      break;
    default:
      LookKeys(keyCode);
      break;
  }
}

void LookKeys(int) {}

}  // namespace plenmar
