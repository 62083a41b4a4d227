// Where the main window's parts go: the layout rule, in twips.
#pragma once

namespace plenmar {

inline constexpr int kMinWindowHeight = 6325;
inline constexpr int kMinWindowWidth = 2520;

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct MainLayout {
  TwipRect drawWindow;
  bool barOnLeft = false;
  int optXYLeft = 0, optISOLeft = 0, layerBoxLeft = 0;
  int messageBoxWidth = 0;
  int progressWidth = 0;
};

// The window's outer size is first raised to the minimum (the caller applies it).
void SnapWindowSize(int& width, int& height);

// W x H inner size, B the button bar's width, M the status panel's height.
MainLayout LayoutMainWindow(int innerWidth, int innerHeight, int barWidth, int messageHeight,
                            bool barLeft);

}  // namespace plenmar
