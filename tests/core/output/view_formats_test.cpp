// Tests of Save View As's format choice and offered names.
#include "output/view_formats.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "text/message_table.h"

namespace plenmar {
namespace {

// Only the last path part's extension counts, in any letter case. A folder named a.png, a file
// named png and a .geo drawing give no format.
TEST(ViewFormats, TheExtensionNamesTheFormatInAnyCase) {
  struct Case {
    const char* path;
    std::optional<ViewFormat> format;
  };
  for (const Case& c : {Case{"/a/b.png", ViewFormat::Png}, Case{"/a/B.BMP", ViewFormat::Bmp},
                        Case{"x.Emf", ViewFormat::Emf}, Case{"/a/b.pdf", ViewFormat::Pdf},
                        Case{"/a/b.svg", ViewFormat::Svg}, Case{"/a/b.geo", std::nullopt},
                        Case{"/a.png/b", std::nullopt}, Case{"/a/png", std::nullopt}})
    EXPECT_EQ(ViewFormatOfPath(c.path), c.format) << c.path;
}

TEST(ViewFormats, AChosenNameWithoutAFormatTakesTheChosenFormatsExtension) {
  EXPECT_EQ(ViewPathFor("/a/plan", ViewFormat::Pdf), "/a/plan.pdf");
  // The chosen format's extension is appended when the name's own extension names no format. So
  // plan.v2 becomes plan.v2.png, while plan.BMP keeps .BMP even though PNG was chosen.
  EXPECT_EQ(ViewPathFor("/a/plan.v2", ViewFormat::Png), "/a/plan.v2.png");
  EXPECT_EQ(ViewPathFor("/a/plan.BMP", ViewFormat::Png), "/a/plan.BMP") << "the name's own wins";
}

TEST(ViewFormats, OffersThePictureBesideTheDrawing) {
  // The offered path is the drawing's with its last extension swapped for .png (a.b.kvt gives
  // a.b.png). With no drawing it is drawing.png in the given folder.
  EXPECT_EQ(OfferedViewPath("/home/u/parts/bracket.geo", "/home/u"), "/home/u/parts/bracket.png");
  EXPECT_EQ(OfferedViewPath("/home/u/parts/a.b.kvt", "/home/u"), "/home/u/parts/a.b.png");
  EXPECT_EQ(OfferedViewPath("", "/home/u"), "/home/u/drawing.png");
}

}  // namespace
}  // namespace plenmar

namespace plenmar {
namespace {

TEST(ViewFormats, TheStatusLineSaysWhatBecameOfTheFile) {
  const MessageTable m;
  // Success says Saved. A failure with error 0 gives the plain "Could not write". A nonzero errno
  // adds the system's reason after a colon, so only the prefix up to it is compared.
  EXPECT_EQ(SavedViewText(m, "/a/plan.png", true, 0), "Saved /a/plan.png");
  EXPECT_EQ(SavedViewText(m, "/a/plan.png", false, 0), "Could not write /a/plan.png");
  EXPECT_EQ(SavedViewText(m, "/a/plan.png", false, ENOSPC).rfind("Could not save /a/plan.png: ", 0),
            0u);
}

}  // namespace
}  // namespace plenmar
