// Conversions and defaults of the option keys.
#include "settings/options.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric_text.h"

namespace plenmar {

namespace {

// "Num > 0": on when the number is above 0; a number too large to read counts as on.
bool NumAboveZero(const std::string& text) {
  auto n = Num(text);
  return !n || *n > 0;
}

// "Num, 0 -> default": the number unless it is 0 or cannot be read.
double NumOrDefault(const std::string& text, double fallback) {
  auto n = Num(text);
  return (!n || *n == 0) ? fallback : *n;
}

// The value when it lies in [lo, hi]; the default otherwise. Settings come from files anyone
// can edit, and one absurd number would otherwise hang a redraw or exhaust memory.
double InRange(double value, double lo, double hi, double fallback) {
  return value >= lo && value <= hi ? value : fallback;
}

// The same for a value whose sign does not matter to its range.
double MagnitudeInRange(double value, double lo, double hi, double fallback) {
  // The sign survives: a Scale of -5 is kept as -5, because only its magnitude is tested against
  // the range.
  return std::fabs(value) >= lo && std::fabs(value) <= hi ? value : fallback;
}

template <typename T>
void SetInt(const std::string& text, T& target) {
  auto n = Num(text);
  if (!n) return;
  // The conversion matches the target's width. A number ToInt16 or ToInt32 cannot convert leaves
  // the target unchanged, so 40000 keeps a 16-bit default.
  if constexpr (sizeof(T) == 2) {
    if (auto v = ToInt16(*n)) target = *v;
  } else {
    if (auto v = ToInt32(*n)) target = *v;
  }
}

// A value assigned straight to a 16-bit field: the whole text must be a number.
void SetStrictInt(const std::string& text, int16_t& target) {
  if (auto n = StrictNumber(text)) {
    if (auto v = ToInt16(*n)) target = *v;
  }
}

void SetBool(const std::string& text, bool& target) {
  if (auto b = ParseBool(text)) target = *b;
}

// A "Colour" key replaces its default only with a non-zero number that is a colour
// (red + 256 x green + 65536 x blue, plus the offset).
void SetColour(const std::string& text, int32_t& target, int32_t offset = 0) {
  auto n = Num(text);
  if (!n || *n == 0) return;
  // An offset of 1 accepts stored values from 1 to 0xFFFFFF + 1 and subtracts 1, so a stored
  // 12632257 gives 12632256, which is Rgb(192, 192, 192). Without an offset, 0 (black) is rejected
  // by the zero test above.
  if (auto v = ToInt32(*n); v && *v >= offset && *v <= 0xFFFFFF + offset) target = *v - offset;
}

}  // namespace

std::string UserOptionsSection(const std::string& currentUser) {
  // The user's name is appended with no separator, so user "x" reads from section "Optionsx".
  return "Options" + currentUser;
}

std::string UserKorvellaplaneSection(const std::string& currentUser) {
  return "Korvellaplane" + currentUser;
}

void LoadPrinterOptions(const SettingsFile& settings, Options& o) {
  const std::string width = settings.ReadSetting("Options", "PrinterPenWidth");
  // The width is reset to 3 first because this function runs again at every print, so a key
  // removed since the last print falls back to 3 rather than the previous value. Widths outside
  // 1..100 also become 3.
  o.PrintLineWidth = 3;
  if (!width.empty()) SetInt(width, o.PrintLineWidth);
  if (!(o.PrintLineWidth >= 1 && o.PrintLineWidth <= kMaxPrintLineWidth)) o.PrintLineWidth = 3;
  auto fit = Num(settings.ReadSetting("Options", "PrinterFitModifier"));
  // A fit of 0 or one that cannot be read gives 1; the sign is dropped, so -2 gives 2, and a
  // magnitude outside 0.01..100 gives 1.
  o.PrinterFitModifier = (!fit || *fit == 0) ? 1.0 : InRange(std::fabs(*fit), 0.01, 100, 1.0);
  auto ox = Num(settings.ReadSetting("Options", "PrinterOffsetX"));
  // The offsets lose their sign, and a magnitude above 1e6 gives 0.
  o.PrinterOffsetX = ox ? InRange(std::fabs(*ox), 0, kMaxPrinterOffset, 0.0) : 0.0;
  auto oy = Num(settings.ReadSetting("Options", "PrinterOffsetY"));
  o.PrinterOffsetY = oy ? InRange(std::fabs(*oy), 0, kMaxPrinterOffset, 0.0) : 0.0;
}

Options LoadOptions(const SettingsFile& s, const UserSettings& user) {
  Options o;
  auto opt = [&](const char* key) { return s.ReadSetting("Options", key); };
  auto kp = [&](const char* key) { return s.ReadSetting("Korvellaplane", key); };

  o.CurrentUser = s.ReadSetting("Login", "CurrentUser");
  const std::string userOptions = UserOptionsSection(o.CurrentUser);

  o.AppPath = opt("AppPath");
  o.NoEscMenu = NumAboveZero(opt("NoEscMenu"));
  o.ZoomDotted = NumAboveZero(opt("ZoomDotted"));
  if (std::string v = opt("RecentFiles"); !v.empty()) o.RecentFiles = NumAboveZero(v);
  if (std::string v = opt("PrinterScaleModifier"); !v.empty()) {
    // Text that does not read as a number keeps the current value, while 0 or a number outside
    // 0.01..1e8 gives 205.
    if (auto n = Num(v)) o.PrinterScaleModifier = *n == 0 ? 205 : InRange(*n, 0.01, 1e8, 205);
  }
  SetInt(opt("AnalyseHeight"), o.AnalyseHeight);
  if (!(o.AnalyseHeight >= 0 && o.AnalyseHeight <= kMaxFontPixels)) o.AnalyseHeight = 0;
  if (std::string v = opt("AxesDotted"); !v.empty()) o.AxesDotted = NumAboveZero(v);
  o.ArcDrawStep = InRange(NumOrDefault(opt("ArcDrawStep"), 0.25), 0.01, 1000, 0.25);
  o.GravityField = InRange(NumOrDefault(opt("GravityField"), 8), 1, kMaxGravityField, 8);
  if (std::string v = opt("AxesDisplay"); !v.empty()) {
    auto n = Num(v);
    // A non-empty text that is not a number counts as visible; only 0 hides the axes.
    o.AxesVisible = !n || *n != 0;
  }
  if (std::string v = opt("ShowOutline"); !v.empty()) SetBool(v, o.ShowOutline);
  if (std::string v = opt("OpenTool"); !v.empty()) SetBool(v, o.OpenTool);
  if (std::string v = opt("FontName"); !v.empty()) o.ScreenFontName = v;
  if (std::string v = opt("ErrorSound"); !v.empty()) {
    if (auto n = Num(v)) {
      // The value is rounded down to a multiple of 16 and negatives become 0: 50 gives 48, and -5
      // gives -16, which becomes 0.
      if (auto t = ToInt32(std::floor(*n / 16.0) * 16.0)) o.ErrorSoundType = *t > 0 ? *t : 0;
    }
  }
  {
    std::string v = opt("HideMenus");
    // A missing key is parsed as "0", and a text ParseBool rejects turns HideMenus on.
    auto b = ParseBool(v.empty() ? "0" : v);
    o.HideMenus = b ? *b : true;
  }
  // Any non-empty text, even "0", turns WaitMouseUp on.
  o.WaitMouseUp = !opt("WaitMouseUp").empty();
  SetBool(opt("BigScreen"), o.BigScreen);
  LoadPrinterOptions(s, o);

  SetBool(s.ReadSetting(userOptions, "BarLeft"), o.BarLeft);
  if (std::string v = s.ReadSetting(userOptions, "LineStyle"); !v.empty()) {
    auto b = ParseBool(v);
    // A non-empty text ParseBool rejects turns LineStyle off, while a missing key keeps it on.
    o.LineStyle = b ? *b : false;
  }
  o.PointerFinger = NumAboveZero(s.ReadSetting(userOptions, "PointerFinger"));
  if (std::string v = s.ReadSetting(userOptions, "MouseCursor"); !v.empty())
    SetInt(v, o.DrawingPointer);

  SetInt(kp("AnnotateHeights"), o.AnnotateHeights);
  SetInt(kp("ScaleDimensions"), o.ScaleDimensions);
  o.ChainingTolerance = InRange(NumOrDefault(kp("ChainingTolerance"), 0.001), 0, 1e6, 0.001);
  // The match tolerance is a fifth of the chaining tolerance with a floor: 0.001 gives 0.0002, and
  // 0 gives 0.00002.
  o.MatchTolerance = std::max(o.ChainingTolerance / 5.0, 0.00002);
  {
    auto n = Num(kp("MaximumChains"));
    // The range is checked on the number before SetInt converts the text to the 16-bit field, so
    // only values from above 0 up to 8192 replace 99.
    if (n && *n > 0 && *n <= 8192) SetInt(kp("MaximumChains"), o.MaximumChains);
  }
  {
    auto n = Num(kp("AbsoluteMaxElements"));
    if (n && *n > 0) SetInt(kp("AbsoluteMaxElements"), o.AbsoluteMaxElements);
  }
  // Only the magnitude is checked against the zoom limits; a Scale of 0, one that cannot be read,
  // or one out of range gives 2.
  o.DefaultScale =
      MagnitudeInRange(NumOrDefault(kp("Scale"), 2), kMinDefaultScale, kMaxDefaultScale, 2);
  o.TempDirectory = kp("TempDirectory");
  o.Recent = kp("Recent");
  o.LayerDefault = kp("LayerDefault");
  o.GeometryDirectory =
      Trim(s.ReadSetting(UserKorvellaplaneSection(o.CurrentUser), "GeometryDirectory"));

  auto u = [&](const char* section, const char* key) { return user.Read(kUserApp, section, key); };
  SetStrictInt(u("Display", "Top"), o.DisplayTop);
  SetStrictInt(u("Display", "Left"), o.DisplayLeft);
  SetStrictInt(u("Display", "Width"), o.DisplayWidth);
  SetStrictInt(u("Display", "Height"), o.DisplayHeight);
  // The display state is taken only as 0, 1 or 2.
  if (auto n = StrictNumber(u("Display", "Size"))) {
    auto v = ToInt16(*n);
    if (v && *v >= 0 && *v <= 2) o.DisplaySize = *v;
  }
  SetColour(u("Colour", "Chain"), o.ChainColour);
  SetColour(u("Colour", "Group"), o.GroupColour);
  SetColour(u("Colour", "Display"), o.BackgroundColour, 1);
  SetColour(u("Colour", "Feed"), o.FeedColour);
  SetColour(u("Colour", "Rapid"), o.RapidColour);
  SetColour(u("Colour", "Taper"), o.TaperColour);
  if (auto n = Num(u("Options", "DimHeight")); n && *n != 0)
    o.DimHeight = MagnitudeInRange(*n, 0, kMaxDimHeight, o.DimHeight);
  // A DimPlaces of 0 or one that cannot be read keeps 3, and a number outside 0..15 becomes 3.
  if (std::string v = u("Options", "DimPlaces"); Num(v).value_or(0) != 0) {
    SetInt(v, o.DimPlaces);
    if (o.DimPlaces < 0 || o.DimPlaces > kMaxDimPlaces) o.DimPlaces = 3;
  }
  // These keys are read strictly; a missing or non-numeric value leaves the optional empty.
  if (auto n = StrictNumber(u("Printers", "PrinterInUse"))) o.PrinterInUse = ToInt32(*n);
  if (auto n = StrictNumber(u("Printers", "PrinterOrinetation")))
    o.PrinterOrientation = ToInt16(*n);
  if (auto n = StrictNumber(u("KorvellaplaneFilter", "LastImport"))) o.LastImport = ToInt32(*n);
  SetBool(u(kViewerSection, "LivePan"), o.LivePan);
  SetBool(u(kViewerSection, "SmoothLines"), o.SmoothLines);
  SetBool(u(kViewerSection, "ReloadWhenChanged"), o.ReloadWhenChanged);
  return o;
}

}  // namespace plenmar
