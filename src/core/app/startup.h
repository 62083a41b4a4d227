// The start-up and shutdown rules that need no window: the command-line file, the copyright
// notice, the helper check, the main window's place, temporary files and hidden menus.
#pragma once

#include <string>
#include <vector>

#include "settings/options.h"
#include "settings/settings.h"

namespace plenmar {

struct Viewer;

// The drawing a command line names: quotes removed, a ".KVI" path turned into the ".Geo"
// file of the same name one folder up.
std::string CommandLineFile(const std::string& commandLine);

// Any text containing "copyright" shows the notice and ends the program.
bool AsksForCopyright(const std::string& commandLine);

// False when the helper library is too old; the update question has then been asked.
bool CheckHelperLibrary(Viewer& v, double libraryVersion);

// The main window's place in twips and its state (0 normal, 1 minimised, 2 maximised).
struct WindowPlace {
  int top = 795, left = 840, width = 11670, height = 8355;
  int state = 0;
};

// The saved place, moved to the top-left corner when it runs past the screen's right edge.
WindowPlace MainWindowPlacement(const Options& options, int screenWidthTwips);

// Stores the place at the close request: the real one when normal, fixed values otherwise.
void SaveWindowPlace(const UserSettings& user, const WindowPlace& place);

// Deletes files of the folder whose names match the pattern ("*.CM$"), all or the first.
int DeleteTempFiles(const std::string& folder, const std::string& pattern, bool firstOnly);

// The menu items HideMenus hides, given the captions in design order.
std::vector<bool> HiddenMenuItems(const std::vector<std::string>& captions);

// The maker's pages.
inline constexpr const char* kMakerWebAddress = "https://plenmar.example.com/";
inline constexpr const char* kHelperDownloadPage =
    "https://plenmar.example.com/download/kvtview?version=1.2";

// The name of the single-instance lock file.
inline constexpr const char* kInstanceLockName = "plenmar-view.lock";
// Where the running copy takes the requests of later starts.
inline constexpr const char* kInstanceSocketName = "plenmar-view.socket";

}  // namespace plenmar
