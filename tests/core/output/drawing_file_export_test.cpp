// Exported files as written: the DXF groups readers rely on, the SVG's layers, and what a
// failed or cancelled export leaves.
#include "output/drawing_file_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "drawing_fixture.h"
#include "test_support.h"

namespace plenmar {
namespace {

using test::DrawingFixture;
using test::ReadFile;
using test::ScratchDir;

// The DXF checks search for group code, value and newlines as one string, so a value written under
// another group code does not match.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A dotted line in pen 4 is on layer 1, which is renamed "Holes". A band from (0,0) to (10,0) with
// half-width 1.25 is on layer 2. An arc from 350 to 370 degrees is on layer 3, which is hidden.
// These give each writer a width, a linetype, a true colour, an angle past a turn and a layer to
// switch off.
struct ExportFixture : DrawingFixture {
  ExportFixture() {
    v.layers.LayerName[1] = "Holes";
    Add(kLine, {0, 0, 0, 0, 10, 5, 1}, 4, 1, 0, kStyleDotted);
    Add(kHand, {0, 0, 0, 2, 10, 0, 1.25}, 21, 2);
    Add(kArc, {0, 5, 5, 0, 3, 350, 370}, 1, 3);
    v.layers.LayerVisible[3] = false;
  }
  // Everything goes to a.dxf or a.svg in the scratch folder. When no cancel function is given, an
  // empty one is passed.
  ExportResult Export(ExportFormat format, DxfVersion version = DxfVersion::R2000,
                      std::function<bool()> cancel = {}) {
    ExportOptions o;
    o.dxfVersion = version;
    o.cancel = std::move(cancel);
    return ExportDrawing(v, surface, dir.path(format == ExportFormat::Dxf ? "a.dxf" : "a.svg"),
                         format, o);
  }
  ScratchDir dir;
};

// The band's half-width reaches below and left of its start, so the extents begin at -1.25 on both
// axes, not at 0.
TEST(ExportDrawing, R2000CarriesUnitsWidthsTrueColourAndLayersOff) {
  ExportFixture f;
  const ExportResult r = f.Export(ExportFormat::Dxf);
  ASSERT_EQ(r.outcome, ExportOutcome::Written) << r.error;
  EXPECT_EQ(r.elements, 3);
  EXPECT_FALSE(r.nothingVisible);
  const std::string dxf = ReadFile(f.dir.path("a.dxf"));
  EXPECT_TRUE(Has(dxf, "$ACADVER\n  1\nAC1015\n"));
  EXPECT_TRUE(Has(dxf, "$DWGCODEPAGE\n  3\nANSI_1252\n"));
  EXPECT_TRUE(Has(dxf, "$INSUNITS\n 70\n4\n"));
  EXPECT_TRUE(Has(dxf, "$EXTMIN\n 10\n-1.25\n 20\n-1.25\n"));
  EXPECT_TRUE(Has(dxf, "LWPOLYLINE")) << "the band";
  EXPECT_TRUE(Has(dxf, " 43\n2.5\n")) << "its width, twice the half-width";
  EXPECT_TRUE(Has(dxf, "  6\nDOTTED\n"));
  EXPECT_TRUE(Has(dxf, "420\n8388608\n")) << "pen 4's true colour, 0x800000";
  EXPECT_TRUE(Has(dxf, "\nARC\n"));
  // The arc's end of 370 degrees comes back within a turn as 370 - 360 = 10, and its start stays
  // 350.
  EXPECT_TRUE(Has(dxf, " 50\n350.0\n 51\n10.0\n")) << "angles within a turn";
  EXPECT_TRUE(Has(dxf, "  2\nHoles\n 70\n0\n 62\n"));
  // A negative colour number in group 62 is how a DXF layer is switched off.
  EXPECT_TRUE(Has(dxf, "  2\nLayer 3\n 70\n0\n 62\n-")) << "a hidden layer is off";
  EXPECT_TRUE(Has(dxf, "OBJECTS"));
  EXPECT_EQ(dxf.substr(dxf.size() - 8), "  0\nEOF\n");
}

// R12 has no true colour, no OBJECTS and no lightweight polylines: the width goes in groups 40
// and 41 and each entity names its linetype.
TEST(ExportDrawing, R12WritesWidthsAndLinetypesItsWay) {
  // R12 names are capitals, so "Holes" is written as HOLES in the line's group 8.
  ExportFixture f;
  ASSERT_EQ(f.Export(ExportFormat::Dxf, DxfVersion::R12).outcome, ExportOutcome::Written);
  const std::string dxf = ReadFile(f.dir.path("a.dxf"));
  EXPECT_TRUE(Has(dxf, "AC1009"));
  EXPECT_FALSE(Has(dxf, "\n420\n"));
  EXPECT_FALSE(Has(dxf, "OBJECTS"));
  EXPECT_FALSE(Has(dxf, "LWPOLYLINE"));
  EXPECT_TRUE(Has(dxf, "\nPOLYLINE\n"));
  // The band's start and end widths are both 2.5, twice the half-width of 1.25.
  EXPECT_TRUE(Has(dxf, " 40\n2.5\n 41\n2.5\n"));
  EXPECT_TRUE(Has(dxf, "\nLINE\n  8\nHOLES\n 62\n"));
  EXPECT_TRUE(Has(dxf, "  6\nDOTTED\n 10\n0.0\n")) << "the line's own linetype";
}

// A hidden layer still gets its group, with display:none. The outer scale(1,-1) turns the
// drawing's upward y into SVG's downward y.
TEST(ExportDrawing, SvgGroupsLayersAndHidesTheHiddenOnes) {
  ExportFixture f;
  ASSERT_EQ(f.Export(ExportFormat::Svg).outcome, ExportOutcome::Written);
  const std::string svg = ReadFile(f.dir.path("a.svg"));
  EXPECT_TRUE(Has(svg, "<g id=\"layer-1\" inkscape:groupmode=\"layer\" inkscape:label=\"Holes\">"));
  EXPECT_TRUE(Has(svg,
                  "<g id=\"layer-3\" inkscape:groupmode=\"layer\" inkscape:label=\"Layer 3\" "
                  "style=\"display:none\">"));
  EXPECT_TRUE(Has(svg, "<g transform=\"scale(1,-1)\""));
  EXPECT_TRUE(Has(svg, "stroke=\"#800000\""));
  EXPECT_TRUE(Has(svg, "stroke-width=\"2.5\" d=\"M0 0L10 0\"")) << "the band, in drawing units";
  // The arc's radius of 3 appears as both SVG radii.
  EXPECT_TRUE(Has(svg, "A3 3 0 0 1 ")) << "the arc as an SVG arc";
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Nothing shown: still a whole file, and the caller is told.
TEST(ExportDrawing, NothingVisibleIsAValidEmptyFile) {
  // A fresh fixture holds no element. The format argument, not the ".out" name, picks the writer.
  for (const ExportFormat format : {ExportFormat::Dxf, ExportFormat::Svg}) {
    DrawingFixture f;
    ScratchDir dir;
    const std::string path = dir.path("empty.out");
    const ExportResult r = ExportDrawing(f.v, f.surface, path, format);
    ASSERT_EQ(r.outcome, ExportOutcome::Written);
    EXPECT_TRUE(r.nothingVisible);
    EXPECT_EQ(r.elements, 0);
    const std::string text = ReadFile(path);
    EXPECT_TRUE(Has(text, format == ExportFormat::Dxf ? "EOF" : "</svg>"));
  }
}

// A folder that cannot be written: a message naming the file, the old file as it was, nothing
// left behind (as root, which writes anywhere, the end-to-end run tries it as another user).
TEST(ExportDrawing, AnUnwritableFolderLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ExportFixture f;
  const std::string locked = f.dir.path("locked");
  std::filesystem::create_directory(locked);
  test::WriteFile(locked + "/a.dxf", "old");
  // Mode 0555 takes away write permission on the folder, so no file can be created in it. The mode
  // is put back before the checks so the scratch folder can be removed.
  chmod(locked.c_str(), 0555);
  const ExportResult r = ExportDrawing(f.v, f.surface, locked + "/a.dxf", ExportFormat::Dxf);
  chmod(locked.c_str(), 0755);
  EXPECT_EQ(r.outcome, ExportOutcome::Failed);
  EXPECT_TRUE(Has(r.error, locked + "/a.dxf"));
  EXPECT_EQ(ReadFile(locked + "/a.dxf"), "old");
  // Exactly one entry remains, the old file, so no partly written or temporary file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

// Esc: nothing written, the old file as it was.
TEST(ExportDrawing, CancelWritesNothing) {
  for (const ExportFormat format : {ExportFormat::Dxf, ExportFormat::Svg}) {
    ExportFixture f;
    const std::string path = f.dir.path(format == ExportFormat::Dxf ? "a.dxf" : "a.svg");
    test::WriteFile(path, "old");
    // Cancel returns true at its first call, so the export stops before anything replaces the old
    // file.
    const ExportResult r = f.Export(format, DxfVersion::R2000, [] { return true; });
    EXPECT_EQ(r.outcome, ExportOutcome::Cancelled);
    EXPECT_EQ(r.error, "cancelled");
    EXPECT_EQ(ReadFile(path), "old");
    // One entry remains, the old file, and nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.path()), {}), 1);
  }
}

// The folder "missing" does not exist. The error starts with "cannot write", the path and a colon,
// and a reason follows.
TEST(ExportDrawing, NoFolderIsAFailureWithAMessage) {
  ExportFixture f;
  const std::string path = f.dir.path("missing/a.svg");
  const ExportResult r = ExportDrawing(f.v, f.surface, path, ExportFormat::Svg);
  EXPECT_EQ(r.outcome, ExportOutcome::Failed);
  EXPECT_TRUE(Has(r.error, "cannot write " + path + ": ")) << r.error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Save View As, SVG: the picture is the window's and its box what the window shows.
TEST(ExportViewSvg, TheWindowsBox) {
  // The width and height stay 800 and 600. Each box number is one of 800, 600, 100 and 500 divided
  // by the scale 2.
  ExportFixture f;
  f.SetView(2, 100, 500);
  const ExportResult r = ExportViewSvg(f.v, f.surface, f.dir.path("v.svg"));
  ASSERT_EQ(r.outcome, ExportOutcome::Written);
  const std::string svg = ReadFile(f.dir.path("v.svg"));
  EXPECT_TRUE(Has(svg, "width=\"800\" height=\"600\" viewBox=\"-50 -250 400 300\"")) << svg;
}

// The extension is matched without regard to case, and a ".svg" in a folder name does not count.
// The offered name keeps the drawing's folder and swaps the extension. A bare name gets "./", and
// with no drawing name the home folder and "drawing" are used.
TEST(ExportPaths, FormatsAndOfferedNames) {
  EXPECT_EQ(ExportFormatOfPath("/a/b.DXF"), ExportFormat::Dxf);
  EXPECT_EQ(ExportFormatOfPath("b.svg"), ExportFormat::Svg);
  EXPECT_EQ(ExportFormatOfPath("/a.svg/b"), std::nullopt);
  EXPECT_EQ(ExportFormatOfPath("b.png"), std::nullopt);
  EXPECT_EQ(OfferedExportPath("/d/part.geo", ExportFormat::Dxf, "/home"), "/d/part.dxf");
  EXPECT_EQ(OfferedExportPath("part.kvt", ExportFormat::Svg, "/home"), "./part.svg");
  EXPECT_EQ(OfferedExportPath("", ExportFormat::Svg, "/home"), "/home/drawing.svg");
}

}  // namespace
}  // namespace plenmar
