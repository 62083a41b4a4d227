// Where a dialog opens: its saved place, pulled back onto the screen, or the screen's centre.
#pragma once

#include <string>

#include "settings/settings.h"

namespace plenmar {

struct DialogPlace {
  double top = 0;
  double left = 0;
};

// The rule applied to the stored "Top" and "Left" texts; all sizes in twips.
DialogPlace PositionDialog(const std::string& topText, const std::string& leftText,
                           double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight);

// Reads the place stored under the window's name and applies the rule.
DialogPlace PositionDialog(const UserSettings& user, const std::string& windowName,
                           double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight);

// Stores the place under the window's name, each value as the text of a 32-bit float.
void SaveDialogPosition(const UserSettings& user, const std::string& windowName,
                        const DialogPlace& place);

}  // namespace plenmar
