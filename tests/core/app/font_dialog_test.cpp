// The dimension font dialog's boxes and what its OK stores.
#include "app/font_dialog.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace plenmar::test {
namespace {

// Settings and user stores point into the scratch folder, so the values written by OK can be read
// back. The INI file starts with an empty [Options] section.
struct FontFixture : DrawingFixture {
  FontFixture() {
    WriteFile(dir.path("Plenmar Draft.INI"), "[Options]\r\n");
    v.settings = SettingsFile(dir.path("Plenmar Draft.INI"));
    v.user = UserSettings(dir.path("user"));
  }
  ScratchDir dir;
};

// A stored height and place count, and the texts the dialog's boxes should show for them.
struct LoadCase {
  double height;
  int16_t places;
  const char* heightText;
  const char* placesText;
};

class FontDialogLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FontDialogLoad, ShowsTheStoredValues) {
  FontFixture f;
  f.v.fonts.DimHeight = GetParam().height;
  f.v.fonts.DimPlaces = GetParam().places;
  const FontDialogTexts t = fontDialogLoad(f.v);
  EXPECT_EQ(t.height, GetParam().heightText);
  EXPECT_EQ(t.places, GetParam().placesText);
  EXPECT_EQ(t.face, "Arial");
}

// 12.34567 is shown rounded to 12.3457, while 123456789 is shown whole. The face shown is Arial in
// every case.
INSTANTIATE_TEST_SUITE_P(Values, FontDialogLoad,
                         ::testing::Values(LoadCase{2.5, 3, "2.5", "3"},
                                           LoadCase{12.34567, 0, "12.3457", "0"},
                                           LoadCase{123456789, 15, "123456789", "15"}));

TEST(FontDialogOk, StoresFaceHeightAndPlacesInBothStores) {
  FontFixture f;
  // The face, the height text and the places text are each followed by a flag. With both flags
  // true, both boxes are read.
  FontDialogInput in{"Liberation Serif", "4.5", true, "-2", true};
  EXPECT_EQ(fontDialogOk(f.v, f.surface, in), FontDialogField::None);
  EXPECT_EQ(f.v.fonts.ScreenFontName, "Liberation Serif");
  EXPECT_EQ(f.v.fonts.PrintFont.face, "Liberation Serif");
  EXPECT_EQ(f.v.fonts.DimHeight, 4.5);
  // "-2" is stored as 2.
  EXPECT_EQ(f.v.fonts.DimPlaces, 2) << "the places are taken without their sign";
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "FontName"), "Liberation Serif");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Options", "DimHeight"), "4.5");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Options", "DimPlaces"), "2");
  // With no annotations in the drawing, OK makes no call on the surface.
  EXPECT_TRUE(f.surface.calls.empty()) << "no annotations, no redraw";
}

// A text element with an AnnotationCount of 1 makes OK redraw, which shows up as a Clear call.
TEST(FontDialogOk, RedrawsADrawingWithTexts) {
  FontFixture f;
  f.Add(kText, {0, 1, 1, 3, 0, 0, 0}, 0, 0, 0, 0, "T");
  f.v.store.AnnotationCount = 1;
  fontDialogOk(f.v, f.surface, {"", "3", true, "2", true});
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty());
}

// One box holding unreadable text, and the field that OK must return for it.
struct BadCase {
  const char* name;
  FontDialogInput input;
  FontDialogField field;
};

class FontDialogBadBoxes : public ::testing::TestWithParam<BadCase> {};

// A bad box stops OK before anything is stored. The defaults (height 10, 3 places, Arial) stay,
// nothing reaches either file, and one "Geometry Error" message is shown.
TEST_P(FontDialogBadBoxes, StoreNothingAndNameTheBox) {
  FontFixture f;
  EXPECT_EQ(fontDialogOk(f.v, f.surface, GetParam().input), GetParam().field);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, "Geometry Error");
  EXPECT_EQ(f.v.fonts.DimHeight, 10);
  EXPECT_EQ(f.v.fonts.DimPlaces, 3);
  EXPECT_EQ(f.v.fonts.ScreenFontName, "Arial");
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "FontName"), "");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Options", "DimHeight"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FontDialogBadBoxes,
    ::testing::Values(
        BadCase{"Height", {"Liberation Serif", "4..5", true, "2", true}, FontDialogField::Height},
        BadCase{"Places", {"Liberation Serif", "4.5", true, "two", true}, FontDialogField::Places}),
    [](const auto& info) { return std::string(info.param.name); });

// A false height flag leaves the stored 123456789.125 unread and unchanged. A places value of 99
// is held to 15, and an empty face keeps the long name, which is stored in full.
TEST(FontDialogOk, UnchangedBoxesKeepTheirValuesAndNoChoiceKeepsTheFace) {
  FontFixture f;
  f.v.fonts.DimHeight = 123456789.125;
  setFontFace(f.v.fonts, "A Family Name That Is Longer Than Thirty-One Characters");
  fontDialogOk(f.v, f.surface, {"", "123456789", false, "99", true});
  EXPECT_EQ(f.v.fonts.DimHeight, 123456789.125) << "a box shown cut is not read back";
  EXPECT_EQ(f.v.fonts.DimPlaces, 15) << "places are held to 0..15";
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "FontName"),
            "A Family Name That Is Longer Than Thirty-One Characters");
}

}  // namespace
}  // namespace plenmar::test
