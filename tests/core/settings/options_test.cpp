// Tests of the option keys: each key's conversion and default, from real settings files.
#include "settings/options.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_support.h"

namespace plenmar {
namespace {

// Which of the two stores a case writes its value into.
enum class Store { File, User };

struct KeyCase {
  const char* name;
  Store store;
  const char* section;
  const char* key;
  // Cases with a value write it into the store named by store; nullopt writes nothing.
  std::optional<std::string> value;  // nullopt: the key is absent
  // Reads the field under test as a double, so one comparison serves flags, counts, sizes and
  // colours alike.
  double (*get)(const Options&);
  double expected;
};

// The lambda captures nothing, so it converts to the plain function pointer that get expects.
#define FIELD(f) [](const Options& o) { return static_cast<double>(o.f); }

class OptionKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OptionKeys, ConvertOrKeepTheirDefault) {
  const KeyCase& c = GetParam();
  test::ScratchDir dir;
  SettingsFile settings(dir.path("Plenmar Draft.INI"));
  UserSettings user(dir.path("user"));
  // Every case has a file with an unrelated key in the same section, so "absent" means the
  // key is missing, not the whole file.
  settings.WriteSetting(c.section, "Unrelated", "1");
  // Both stores get the unrelated key whatever the case, so each file exists with the section
  // present.
  user.Write(kUserApp, c.section, "Unrelated", "1");
  if (c.value) {
    if (c.store == Store::File) {
      // A failed write stops the case, rather than letting the default pass as the expected value.
      ASSERT_TRUE(settings.WriteSetting(c.section, c.key, *c.value));
    } else {
      ASSERT_TRUE(user.Write(kUserApp, c.section, c.key, *c.value));
    }
  }
  // Reads both stores at once, as the viewer does at start-up.
  const Options o = LoadOptions(settings, user);
  // Compares within a few units in the last place, so a derived value such as 0.01 / 5 must come
  // out at 0.002 to that precision.
  EXPECT_DOUBLE_EQ(c.get(o), c.expected);
}

// Names nullopt so the tables read as a key that is absent.
const auto absent = std::nullopt;
using S = std::string;

INSTANTIATE_TEST_SUITE_P(
    SettingsFileKeys, OptionKeys,
    ::testing::Values(
        KeyCase{"RecentFilesAbsentStaysOn", Store::File, "Options", "RecentFiles", absent,
                FIELD(RecentFiles), 1},
        KeyCase{"RecentFilesZeroTurnsOff", Store::File, "Options", "RecentFiles", S("0"),
                FIELD(RecentFiles), 0},
        KeyCase{"RecentFilesTextTurnsOff", Store::File, "Options", "RecentFiles", S("abc"),
                FIELD(RecentFiles), 0},
        KeyCase{"RecentFilesOverflowCountsAsOn", Store::File, "Options", "RecentFiles", S("1e999"),
                FIELD(RecentFiles), 1},
        KeyCase{"NoEscMenuAbove0", Store::File, "Options", "NoEscMenu", S("0.5"), FIELD(NoEscMenu),
                1},
        KeyCase{"ZoomDottedNegativeIsOff", Store::File, "Options", "ZoomDotted", S("-1"),
                FIELD(ZoomDotted), 0},
        KeyCase{"PrinterScaleZeroMeans205", Store::File, "Options", "PrinterScaleModifier", S("0"),
                FIELD(PrinterScaleModifier), 205},
        KeyCase{"PrinterScaleValue", Store::File, "Options", "PrinterScaleModifier", S("150"),
                FIELD(PrinterScaleModifier), 150},
        KeyCase{"AnalyseHeightRounds", Store::File, "Options", "AnalyseHeight", S("12.5"),
                FIELD(AnalyseHeight), 12},
        KeyCase{"AxesDottedAbsentIsOn", Store::File, "Options", "AxesDotted", absent,
                FIELD(AxesDotted), 1},
        KeyCase{"AxesDottedZeroIsOff", Store::File, "Options", "AxesDotted", S("0"),
                FIELD(AxesDotted), 0},
        KeyCase{"ArcDrawStepZeroIsDefault", Store::File, "Options", "ArcDrawStep", S("0"),
                FIELD(ArcDrawStep), 0.25},
        KeyCase{"ArcDrawStepValue", Store::File, "Options", "ArcDrawStep", S("0.5px"),
                FIELD(ArcDrawStep), 0.5},
        KeyCase{"GravityFieldValue", Store::File, "Options", "GravityField", S("12"),
                FIELD(GravityField), 12},
        KeyCase{"AxesDisplayZeroHides", Store::File, "Options", "AxesDisplay", S("0"),
                FIELD(AxesVisible), 0},
        KeyCase{"AxesDisplayAbsentShows", Store::File, "Options", "AxesDisplay", absent,
                FIELD(AxesVisible), 1},
        KeyCase{"ShowOutlineWord", Store::File, "Options", "ShowOutline", S("True"),
                FIELD(ShowOutline), 1},
        KeyCase{"ShowOutlineTextKeepsDefault", Store::File, "Options", "ShowOutline", S("abc"),
                FIELD(ShowOutline), 0},
        KeyCase{"OpenToolNumber", Store::File, "Options", "OpenTool", S("-1"), FIELD(OpenTool), 1},
        KeyCase{"ErrorSoundRoundsDownTo16", Store::File, "Options", "ErrorSound", S("40"),
                FIELD(ErrorSoundType), 32},
        KeyCase{"ErrorSoundZeroIsSilent", Store::File, "Options", "ErrorSound", S("0"),
                FIELD(ErrorSoundType), 0},
        KeyCase{"ErrorSoundNegativeIsSilent", Store::File, "Options", "ErrorSound", S("-20"),
                FIELD(ErrorSoundType), 0},
        KeyCase{"ErrorSoundAbsentIs32", Store::File, "Options", "ErrorSound", absent,
                FIELD(ErrorSoundType), 32},
        KeyCase{"HideMenusAbsentIsOff", Store::File, "Options", "HideMenus", absent,
                FIELD(HideMenus), 0},
        KeyCase{"HideMenusTextTurnsOn", Store::File, "Options", "HideMenus", S("abc"),
                FIELD(HideMenus), 1},
        KeyCase{"HideMenusFalse", Store::File, "Options", "HideMenus", S("False"), FIELD(HideMenus),
                0},
        KeyCase{"WaitMouseUpAnyValue", Store::File, "Options", "WaitMouseUp", S("no"),
                FIELD(WaitMouseUp), 1},
        KeyCase{"BigScreenTrue", Store::File, "Options", "BigScreen", S("true"), FIELD(BigScreen),
                1},
        KeyCase{"PrinterPenWidthAbsentIs3", Store::File, "Options", "PrinterPenWidth", absent,
                FIELD(PrintLineWidth), 3},
        KeyCase{"PrinterPenWidthRounds", Store::File, "Options", "PrinterPenWidth", S("2.5"),
                FIELD(PrintLineWidth), 2},
        KeyCase{"PrinterFitUsesAbsoluteValue", Store::File, "Options", "PrinterFitModifier",
                S("-2"), FIELD(PrinterFitModifier), 2},
        KeyCase{"PrinterFitZeroIsOne", Store::File, "Options", "PrinterFitModifier", S("0"),
                FIELD(PrinterFitModifier), 1},
        KeyCase{"PrinterOffsetAbsolute", Store::File, "Options", "PrinterOffsetY", S("-7"),
                FIELD(PrinterOffsetY), 7},
        KeyCase{"BarLeftInUserOptions", Store::File, "Options", "BarLeft", S("1"), FIELD(BarLeft),
                1},
        KeyCase{"LineStyleAbsentIsOn", Store::File, "Options", "LineStyle", absent,
                FIELD(LineStyle), 1},
        KeyCase{"LineStyleTextTurnsOff", Store::File, "Options", "LineStyle", S("abc"),
                FIELD(LineStyle), 0},
        KeyCase{"PointerFingerAbove0", Store::File, "Options", "PointerFinger", S("1"),
                FIELD(PointerFinger), 1},
        KeyCase{"MouseCursorGraphic", Store::File, "Options", "MouseCursor", S("99"),
                FIELD(DrawingPointer), 99},
        KeyCase{"MouseCursorOverflowKeeps2", Store::File, "Options", "MouseCursor", S("70000"),
                FIELD(DrawingPointer), 2},
        KeyCase{"AnnotateHeights", Store::File, "Korvellaplane", "AnnotateHeights", S("1"),
                FIELD(AnnotateHeights), 1},
        KeyCase{"ScaleDimensions", Store::File, "Korvellaplane", "ScaleDimensions", S("2"),
                FIELD(ScaleDimensions), 2},
        KeyCase{"MatchToleranceIsAFifth", Store::File, "Korvellaplane", "ChainingTolerance",
                S("0.01"), FIELD(MatchTolerance), 0.002},
        KeyCase{"MatchToleranceFloor", Store::File, "Korvellaplane", "ChainingTolerance",
                S("0.00005"), FIELD(MatchTolerance), 0.00002},
        KeyCase{"MatchToleranceDefault", Store::File, "Korvellaplane", "ChainingTolerance", absent,
                FIELD(MatchTolerance), 0.0002},
        KeyCase{"MaximumChainsAbove8192IsDefault", Store::File, "Korvellaplane", "MaximumChains",
                S("9000"), FIELD(MaximumChains), 99},
        KeyCase{"MaximumChains8192", Store::File, "Korvellaplane", "MaximumChains", S("8192"),
                FIELD(MaximumChains), 8192},
        KeyCase{"MaximumChainsZeroIsDefault", Store::File, "Korvellaplane", "MaximumChains", S("0"),
                FIELD(MaximumChains), 99},
        KeyCase{"AbsoluteMaxZeroIsDefault", Store::File, "Korvellaplane", "AbsoluteMaxElements",
                S("0"), FIELD(AbsoluteMaxElements), 65426},
        KeyCase{"AbsoluteMaxRounds", Store::File, "Korvellaplane", "AbsoluteMaxElements",
                S("100000.6"), FIELD(AbsoluteMaxElements), 100001},
        KeyCase{"AbsoluteMaxBeyond32BitsIsDefault", Store::File, "Korvellaplane",
                "AbsoluteMaxElements", S("3e9"), FIELD(AbsoluteMaxElements), 65426},
        KeyCase{"ScaleZeroIsDefault", Store::File, "Korvellaplane", "Scale", S("0"),
                FIELD(DefaultScale), 2},
        KeyCase{"ScaleValue", Store::File, "Korvellaplane", "Scale", S("5"), FIELD(DefaultScale),
                5}),
    [](const auto& info) { return std::string(info.param.name); });

// The user store holds window geometry, colours and dimension settings. The Colour Display key is
// stored one above the colour, so a stored 1 gives black (0). A stored 0 for Group and DimHeight
// keeps the default, text for Chain keeps the default, and a Size other than the known states
// reads as 0.
INSTANTIATE_TEST_SUITE_P(
    UserStoreKeys, OptionKeys,
    ::testing::Values(
        KeyCase{"DisplayTopDefault", Store::User, "Display", "Top", absent, FIELD(DisplayTop), 795},
        KeyCase{"DisplayWidth", Store::User, "Display", "Width", S("9240"), FIELD(DisplayWidth),
                9240},
        KeyCase{"DisplayTopNotANumberKeepsDefault", Store::User, "Display", "Top", S("abc"),
                FIELD(DisplayTop), 795},
        KeyCase{"DisplaySizeMaximised", Store::User, "Display", "Size", S("2"), FIELD(DisplaySize),
                2},
        KeyCase{"DisplaySizeNonsenseIsNormal", Store::User, "Display", "Size", S("7"),
                FIELD(DisplaySize), 0},
        KeyCase{"GroupZeroShowsDefault", Store::User, "Colour", "Group", S("0"), FIELD(GroupColour),
                Rgb(192, 32, 224)},
        KeyCase{"ChainValue", Store::User, "Colour", "Chain", S("255"), FIELD(ChainColour), 255},
        KeyCase{"ChainTextKeepsDefault", Store::User, "Colour", "Chain", S("red"),
                FIELD(ChainColour), Rgb(224, 224, 128)},
        KeyCase{"BackgroundStoredPlusOne", Store::User, "Colour", "Display", S("1"),
                FIELD(BackgroundColour), 0},
        KeyCase{"BackgroundDefault", Store::User, "Colour", "Display", absent,
                FIELD(BackgroundColour), Rgb(192, 192, 192)},
        KeyCase{"FeedValue", Store::User, "Colour", "Feed", S("65280"), FIELD(FeedColour), 65280},
        KeyCase{"DimHeightZeroKeepsDefault", Store::User, "Options", "DimHeight", S("0"),
                FIELD(DimHeight), 10},
        KeyCase{"DimHeightValue", Store::User, "Options", "DimHeight", S("4.5"), FIELD(DimHeight),
                4.5},
        KeyCase{"DimPlacesRounds", Store::User, "Options", "DimPlaces", S("2.5"), FIELD(DimPlaces),
                2}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers beyond a key's sane range fall back to its default. Each of these once hung the
// viewer, exhausted its memory or overflowed a conversion.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeKeepsDefault, OptionKeys,
    ::testing::Values(KeyCase{"ArcDrawStepTiny", Store::File, "Options", "ArcDrawStep", S("1e-300"),
                              FIELD(ArcDrawStep), 0.25},
                      KeyCase{"ArcDrawStepNegative", Store::File, "Options", "ArcDrawStep", S("-1"),
                              FIELD(ArcDrawStep), 0.25},
                      KeyCase{"ArcDrawStepInRange", Store::File, "Options", "ArcDrawStep",
                              S("0.01"), FIELD(ArcDrawStep), 0.01},
                      KeyCase{"GravityFieldHuge", Store::File, "Options", "GravityField", S("1e8"),
                              FIELD(GravityField), 8},
                      KeyCase{"GravityFieldLargest", Store::File, "Options", "GravityField",
                              S("1000"), FIELD(GravityField), 1000},
                      KeyCase{"GravityFieldNegative", Store::File, "Options", "GravityField",
                              S("-8"), FIELD(GravityField), 8},
                      KeyCase{"ScaleHuge", Store::File, "Korvellaplane", "Scale", S("1e30"),
                              FIELD(DefaultScale), 2},
                      KeyCase{"PrinterScaleModifierTiny", Store::File, "Options",
                              "PrinterScaleModifier", S("1e-30"), FIELD(PrinterScaleModifier), 205},
                      KeyCase{"PrinterPenWidthHuge", Store::File, "Options", "PrinterPenWidth",
                              S("40000"), FIELD(PrintLineWidth), 3},
                      KeyCase{"AnalyseHeightHuge", Store::File, "Options", "AnalyseHeight",
                              S("1e9"), FIELD(AnalyseHeight), 0},
                      KeyCase{"MaximumChainsNegative", Store::File, "Korvellaplane",
                              "MaximumChains", S("-5"), FIELD(MaximumChains), 99},
                      KeyCase{"AbsoluteMaxElementsNegative", Store::File, "Korvellaplane",
                              "AbsoluteMaxElements", S("-5"), FIELD(AbsoluteMaxElements), 65426},
                      KeyCase{"DimHeightHuge", Store::User, "Options", "DimHeight", S("1e10"),
                              FIELD(DimHeight), 10},
                      KeyCase{"DimPlacesHuge", Store::User, "Options", "DimPlaces", S("99"),
                              FIELD(DimPlaces), 3},
                      KeyCase{"BackgroundLowestInt", Store::User, "Colour", "Display",
                              S("-2147483648"), FIELD(BackgroundColour), Rgb(192, 192, 192)},
                      KeyCase{"BackgroundWhiteIsHighest", Store::User, "Colour", "Display",
                              S("16777216"), FIELD(BackgroundColour), 16777215},
                      KeyCase{"ChainPastWhite", Store::User, "Colour", "Chain", S("16777216"),
                              FIELD(ChainColour), Rgb(224, 224, 128)}),
    [](const auto& info) { return std::string(info.param.name); });

// Login's CurrentUser appends the name to the section names, so OptionsBob overrides Options and
// KorvellaplaneBob supplies the folder, with its surrounding spaces trimmed.
TEST(Options, TheCurrentUserSelectsItsOwnSections) {
  test::ScratchDir dir;
  SettingsFile s(dir.path("Plenmar Draft.INI"));
  UserSettings user(dir.path("user"));
  s.WriteSetting("Login", "CurrentUser", "Bob");
  s.WriteSetting("Options", "BarLeft", "0");
  s.WriteSetting("OptionsBob", "BarLeft", "1");
  s.WriteSetting("KorvellaplaneBob", "GeometryDirectory", "  /jobs/bob  ");
  const Options o = LoadOptions(s, user);
  EXPECT_EQ(o.CurrentUser, "Bob");
  EXPECT_TRUE(o.BarLeft);
  EXPECT_EQ(o.GeometryDirectory, "/jobs/bob");
}

TEST(Options, AMissingSettingsFileGivesEveryDefault) {
  test::ScratchDir dir;
  // Neither path exists, so every key falls back; both stores are passed as temporaries.
  const Options o =
      LoadOptions(SettingsFile(dir.path("absent.INI")), UserSettings(dir.path("absent")));
  // A default-built Options is the reference wherever the test does not spell out the number.
  const Options d;
  EXPECT_EQ(o.ScreenFontName, "Arial");
  EXPECT_EQ(o.AbsoluteMaxElements, d.AbsoluteMaxElements);
  EXPECT_EQ(o.MaximumChains, 99);
  EXPECT_TRUE(o.RecentFiles);
  EXPECT_TRUE(o.LineStyle);
  EXPECT_FALSE(o.HideMenus);
  EXPECT_EQ(o.ErrorSoundType, 32);
  EXPECT_EQ(o.DrawingPointer, 2);
  EXPECT_DOUBLE_EQ(o.MatchTolerance, 0.0002);
  // An absent LastImport stays empty rather than holding an empty path.
  EXPECT_FALSE(o.LastImport.has_value());
}

}  // namespace
}  // namespace plenmar
