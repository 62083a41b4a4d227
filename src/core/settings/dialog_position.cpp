// The dialog position rule.
#include "settings/dialog_position.h"

#include "platform/numeric_text.h"
#include "settings/options.h"

namespace plenmar {

namespace {

// A missing, non-numeric or negative text gives 0, and anything past the limit gives the limit.
// With a screen 15360 wide, a window 4000 wide and a stored Left of "14000", the result is 11360.
double OnScreen(const std::string& text, double limit) {
  auto v = StrictNumber(text);
  double value = (!v || *v < 0) ? 0.0 : *v;
  return value > limit ? limit : value;
}

}  // namespace

DialogPlace PositionDialog(const std::string& topText, const std::string& leftText,
                           double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight) {
  // Only when both texts are empty is the dialog centred; otherwise each value goes through
  // OnScreen on its own.
  if (topText.empty() && leftText.empty())
    return {(screenHeight - windowHeight) / 2, (screenWidth - windowWidth) / 2};
  return {OnScreen(topText, screenHeight - windowHeight),
          OnScreen(leftText, screenWidth - windowWidth)};
}

DialogPlace PositionDialog(const UserSettings& user, const std::string& windowName,
                           double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight) {
  return PositionDialog(user.Read(kUserApp, windowName, "Top"),
                        user.Read(kUserApp, windowName, "Left"), screenWidth, screenHeight,
                        windowWidth, windowHeight);
}

void SaveDialogPosition(const UserSettings& user, const std::string& windowName,
                        const DialogPlace& place) {
  // Going through a 32-bit float, a stored place can come back slightly rounded.
  user.Write(kUserApp, windowName, "Top", FormatSingle(static_cast<float>(place.top)));
  user.Write(kUserApp, windowName, "Left", FormatSingle(static_cast<float>(place.left)));
}

}  // namespace plenmar
