// Every option the program reads from the settings file and the per-user store, with the
// conversion and default of each key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/settings.h"

namespace plenmar {

// 32-bit colour value: red + 256 * green + 65536 * blue.
constexpr int32_t Rgb(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}

struct Options {
  // --- settings file, "Login"
  std::string CurrentUser;
  // --- settings file, "Options"
  std::string AppPath;
  bool NoEscMenu = false;
  bool ZoomDotted = false;
  bool RecentFiles = true;
  double PrinterScaleModifier = 205;
  int32_t AnalyseHeight = 0;  // used when above 7
  bool AxesDotted = true;
  double ArcDrawStep = 0.25;
  double GravityField = 8;
  bool AxesVisible = true;  // "AxesDisplay"
  bool ShowOutline = false;
  bool OpenTool = false;
  std::string ScreenFontName = "Arial";  // "FontName"
  int32_t ErrorSoundType = 32;           // "ErrorSound"
  bool HideMenus = false;
  bool WaitMouseUp = false;
  bool BigScreen = false;
  int32_t PrintLineWidth = 3;     // "PrinterPenWidth"
  double PrinterFitModifier = 1;  // absolute value, 0 reads as 1
  double PrinterOffsetX = 0;      // absolute value
  double PrinterOffsetY = 0;      // absolute value
  // --- settings file, "Options" & CurrentUser
  bool BarLeft = false;
  bool LineStyle = true;
  bool PointerFinger = false;
  int16_t DrawingPointer = 2;  // "MouseCursor": 0 arrow, 2 cross hair, 99 graphic pointer
  // --- settings file, "Korvellaplane"
  int32_t AnnotateHeights = 0;
  int32_t ScaleDimensions = 0;
  double ChainingTolerance = 0.001;
  double MatchTolerance = 0.0002;  // ChainingTolerance / 5, not below 0.00002
  int16_t MaximumChains = 99;
  int32_t AbsoluteMaxElements = 65426;
  double DefaultScale = 2;    // "Scale"
  std::string TempDirectory;  // empty: the installation directory
  std::string Recent;
  std::string LayerDefault;
  // --- settings file, "Korvellaplane" & CurrentUser
  std::string GeometryDirectory;  // trimmed; empty: "Burn Geometry"

  // --- per-user store, "Display": the main window's place in twips and its state
  int16_t DisplayTop = 795;
  int16_t DisplayLeft = 840;
  int16_t DisplayWidth = 11670;
  int16_t DisplayHeight = 8355;
  int16_t DisplaySize = 0;  // 0 normal, 1 minimised, 2 maximised
  // --- per-user store, "Colour": named colour codes 17, 18, 19, 20, 21, 23
  int32_t ChainColour = Rgb(224, 224, 128);       // "Chain"
  int32_t GroupColour = Rgb(192, 32, 224);        // "Group"
  int32_t BackgroundColour = Rgb(192, 192, 192);  // "Display", stored plus 1
  int32_t RapidColour = Rgb(96, 160, 224);        // "Rapid"
  int32_t FeedColour = Rgb(224, 96, 128);         // "Feed"
  int32_t TaperColour = Rgb(128, 96, 128);        // "Taper"
  // --- per-user store, "Options"
  double DimHeight = 10;
  int16_t DimPlaces = 3;
  // --- per-user store, "Printers" and "KorvellaplaneFilter"
  std::optional<int32_t> PrinterInUse;
  std::optional<int16_t> PrinterOrientation;  // "PrinterOrinetation": -1 portrait, 0 landscape
  std::optional<int32_t> LastImport;
  // --- per-user store, "Viewer": this viewer's own choices
  bool LivePan = true;            // "LivePan": the picture follows a middle-button drag
  bool SmoothLines = false;       // "SmoothLines": the drawing antialiased
  bool ReloadWhenChanged = true;  // "ReloadWhenChanged": the open drawing follows its file
};

inline constexpr const char* kViewerSection = "Viewer";

inline constexpr const char* kUserApp = "Plenmar";

// The sane ranges of the numbers read from settings; outside them a key keeps its default.
inline constexpr double kMaxGravityField = 1000;  // pixels
inline constexpr double kMaxDimHeight = 1000;     // pixels, or drawing units when scaled
inline constexpr int kMaxDimPlaces = 15;
inline constexpr int kMaxFontPixels = 400;
inline constexpr int kMaxPrintLineWidth = 100;
inline constexpr double kMaxPrinterOffset = 1e6;
inline constexpr double kMinDefaultScale = 0.0001;  // the limits of Fit and the zooms
inline constexpr double kMaxDefaultScale = 95400;

// The section names that carry the current user's suffix.
std::string UserOptionsSection(const std::string& currentUser);
std::string UserKorvellaplaneSection(const std::string& currentUser);

// Reads every key. A key that is missing, empty or does not convert keeps its default.
Options LoadOptions(const SettingsFile& settings, const UserSettings& user);

// The printer keys alone; printing reads them anew at every print.
void LoadPrinterOptions(const SettingsFile& settings, Options& options);

}  // namespace plenmar
