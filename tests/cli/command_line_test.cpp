// The command line's modes and its refusals, --print's and --thumbnail's in particular.
#include "command_line.h"

#include <gtest/gtest.h>

namespace plenmar {
namespace {

// "a.PDF" counts as a PDF output, so the ending is matched without regard to case. --portrait and
// --no-heading each set their own flag, and the second parse shows the defaults when both are left
// out: not portrait, with a heading.
TEST(ParseCommandLine, PrintTakesAPdfAndItsOptions) {
  const CommandLine cl =
      ParseCommandLine({"--print", "a.geo", "-o", "a.PDF", "--portrait", "--no-heading"});
  EXPECT_EQ(cl.mode, CommandLine::Mode::Print);
  EXPECT_EQ(cl.file, "a.geo");
  EXPECT_EQ(cl.output, "a.PDF");
  EXPECT_TRUE(cl.portrait);
  EXPECT_FALSE(cl.heading);

  const CommandLine plain = ParseCommandLine({"--print", "a.geo", "-o", "a.pdf"});
  EXPECT_FALSE(plain.portrait);
  EXPECT_TRUE(plain.heading);
}

// Each argument list must come back as UsageError, and the first argument is streamed so a failing
// case can be told apart. The cases are a missing output, an output that is not a PDF, no drawing
// at all, a print option given to --render or to a bare drawing, and --dump named beside --print.
TEST(ParseCommandLine, PrintRefusals) {
  const std::vector<std::vector<std::string>> refused = {
      {"--print", "a.geo"},                                // no output
      {"--print", "a.geo", "-o", "a.png"},                 // not a PDF
      {"--print"},                                         // no drawing
      {"--render", "a.geo", "-o", "a.png", "--portrait"},  // a print option elsewhere
      {"a.geo", "--no-heading"},
      {"--print", "a.geo", "--dump", "b.geo", "-o", "a.pdf"},
  };
  for (const auto& args : refused)
    EXPECT_EQ(ParseCommandLine(args).mode, CommandLine::Mode::UsageError) << args[0];
}

// The drawing must come straight after the mode. When an option takes its place, the error names
// the mode and the first option after it, which is "-o" for --print and "--size" for --render.
TEST(ParseCommandLine, ADrawingNamedAfterTheOptionsIsCalledOut) {
  const CommandLine cl = ParseCommandLine({"--print", "-o", "out.pdf", "a.geo"});
  EXPECT_EQ(cl.mode, CommandLine::Mode::UsageError);
  EXPECT_EQ(cl.error, "--print needs the drawing first: --print FILE -o");
  EXPECT_EQ(ParseCommandLine({"--render", "--size", "10x10", "a.geo", "-o", "a.png"}).error,
            "--render needs the drawing first: --render FILE --size");
}

// The one SIZE sets both width and height. The drawing path keeps its space and upper-case ending,
// and the output is kept as given even when it has no ending.
TEST(ParseCommandLine, ThumbnailTakesSizeDrawingAndPicture) {
  const CommandLine cl = ParseCommandLine({"--thumbnail", "256", "/d/a b.GEO", "/t/out"});
  EXPECT_EQ(cl.mode, CommandLine::Mode::Thumbnail);
  EXPECT_EQ(cl.width, 256);
  EXPECT_EQ(cl.height, 256);
  EXPECT_EQ(cl.file, "/d/a b.GEO");
  EXPECT_EQ(cl.output, "/t/out");  // the thumbnailer's name, whatever its ending
  // Sizes of 16 and 2048 come back equal to the two limit constants, so both bounds are accepted;
  // 15 and 2049 are refused in the next test.
  EXPECT_EQ(ParseCommandLine({"--thumbnail", "16", "a.geo", "o.png"}).width, kMinThumbnailSize);
  EXPECT_EQ(ParseCommandLine({"--thumbnail", "2048", "a.geo", "o.png"}).width, kMaxThumbnailSize);
}

// SIZE must be one whole number inside the limits. It must be followed by exactly a drawing and a
// picture, and no other mode or its options may share the line, whether they come before
// --thumbnail or after it.
TEST(ParseCommandLine, ThumbnailRefusals) {
  const std::vector<std::vector<std::string>> refused = {
      {"--thumbnail", "128", "a.geo"},                            // no picture
      {"--thumbnail", "128"},                                     // no drawing
      {"--thumbnail", "15", "a.geo", "o.png"},                    // too small
      {"--thumbnail", "2049", "a.geo", "o.png"},                  // too large
      {"--thumbnail", "128.5", "a.geo", "o.png"},                 // not whole
      {"--thumbnail", "128x128", "a.geo", "o.png"},               // not one number
      {"--thumbnail", "128", "a.geo", "o.png", "b.geo"},          // a second drawing
      {"--thumbnail", "128", "a.geo", "o.png", "--fit"},          // another mode's option
      {"--thumbnail", "128", "a.geo", "o.png", "--size", "9x9"},  // another size
      {"--dump", "b.geo", "--thumbnail", "128", "a.geo", "o.png"},
      {"--thumbnail", "128", "a.geo", "o.png", "--render", "b.geo", "-o", "b.png"},
  };
  // The whole list is printed because the first argument does not tell the cases apart.
  for (const auto& args : refused)
    EXPECT_EQ(ParseCommandLine(args).mode, CommandLine::Mode::UsageError)
        << ::testing::PrintToString(args);
}

// The usage text must carry the --print synopsis word for word, brackets included.
TEST(UsageText, NamesPrint) {
  EXPECT_NE(UsageText().find("--print FILE -o OUT.pdf [--portrait] [--no-heading]"),
            std::string::npos);
}

// Both the thumbnail synopsis and its size range of 16 to 2048 must appear in the usage text.
TEST(UsageText, NamesThumbnailAndItsSizes) {
  const std::string text = UsageText();
  EXPECT_NE(text.find("plenmar-view --thumbnail SIZE FILE OUT.png"), std::string::npos);
  EXPECT_NE(text.find("SIZE 16 to 2048 pixels"), std::string::npos);
}

// An output ending in DXF (any case) or svg selects Export. dxfR12 is set only by "--dxf-version
// 12". "2000" is accepted and leaves it false, and the version may come before --export as well as
// after the output.
TEST(ParseCommandLine, ExportTakesADxfOrSvgAndTheDxfVersion) {
  const CommandLine dxf = ParseCommandLine({"--export", "a.geo", "-o", "a.DXF"});
  EXPECT_EQ(dxf.mode, CommandLine::Mode::Export);
  EXPECT_EQ(dxf.file, "a.geo");
  EXPECT_EQ(dxf.output, "a.DXF");
  EXPECT_FALSE(dxf.dxfR12);
  EXPECT_TRUE(ParseCommandLine({"--export", "a.geo", "-o", "a.dxf", "--dxf-version", "12"}).dxfR12);
  EXPECT_FALSE(
      ParseCommandLine({"--dxf-version", "2000", "--export", "a.geo", "-o", "a.dxf"}).dxfR12);
  EXPECT_EQ(ParseCommandLine({"--export", "a.geo", "-o", "a.svg"}).mode, CommandLine::Mode::Export);
}

// The refusals are a missing output, an output that is neither DXF nor SVG, a version given with
// SVG output, an unknown version, render options such as --fit and --size, --dxf-version given to
// --render, a drawing named after the options, and a second mode.
TEST(ParseCommandLine, ExportRefusals) {
  const std::vector<std::vector<std::string>> refused = {
      {"--export", "a.geo"},                                        // no output
      {"--export", "a.geo", "-o", "a.png"},                         // not DXF or SVG
      {"--export", "a.geo", "-o", "a.svg", "--dxf-version", "12"},  // a version for SVG
      {"--export", "a.geo", "-o", "a.dxf", "--dxf-version", "14"},  // no such version
      {"--export", "a.geo", "-o", "a.dxf", "--fit"},                // a render option
      {"--export", "a.geo", "-o", "a.dxf", "--size", "10x10"},
      {"--render", "a.geo", "-o", "a.png", "--dxf-version", "12"},  // version elsewhere
      {"--export", "-o", "a.dxf", "a.geo"},                         // drawing after options
      {"--export", "a.geo", "--render", "b.geo", "-o", "a.dxf"},
  };
  // The last argument is streamed, because it is the part that differs between most of the cases.
  for (const auto& args : refused)
    EXPECT_EQ(ParseCommandLine(args).mode, CommandLine::Mode::UsageError) << args.back();
}

// The export synopsis lists both endings and the optional version 12.
TEST(UsageText, NamesExport) {
  EXPECT_NE(UsageText().find("--export FILE -o OUT.dxf|OUT.svg [--dxf-version 12]"),
            std::string::npos);
}

}  // namespace
}  // namespace plenmar

namespace plenmar {
namespace {

// --whole and --scale-print are accepted singly with --print, and --smooth and --scale with
// --render. ASSERT stops at a wrong mode and prints the parser's error.
TEST(ParseCommandLine, PrintAreaAndRenderOptions) {
  CommandLine whole = ParseCommandLine({"--print", "a.geo", "-o", "a.pdf", "--whole"});
  ASSERT_EQ(whole.mode, CommandLine::Mode::Print) << whole.error;
  EXPECT_TRUE(whole.whole);
  CommandLine scaled = ParseCommandLine({"--print", "a.geo", "-o", "a.pdf", "--scale-print", "2"});
  ASSERT_EQ(scaled.mode, CommandLine::Mode::Print) << scaled.error;
  EXPECT_EQ(scaled.printScale, 2);
  CommandLine render =
      ParseCommandLine({"--render", "a.geo", "-o", "a.png", "--smooth", "--scale", "2"});
  ASSERT_EQ(render.mode, CommandLine::Mode::Render) << render.error;
  EXPECT_TRUE(render.smooth);
  EXPECT_EQ(render.pixelRatio, 2);
  // Refused cases: --whole together with --scale-print, a print scale of 0, a print scale that is
  // not a number, a print scale with no value, --whole on --render, --smooth on --print, a render
  // scale of 9 or 0.5, and --smooth on a bare drawing.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--print", "a.geo", "-o", "a.pdf", "--whole", "--scale-print", "2"},
           {"--print", "a.geo", "-o", "a.pdf", "--scale-print", "0"},
           {"--print", "a.geo", "-o", "a.pdf", "--scale-print", "x"},
           {"--print", "a.geo", "-o", "a.pdf", "--scale-print"},
           {"--render", "a.geo", "-o", "a.png", "--whole"},
           {"--print", "a.geo", "-o", "a.pdf", "--smooth"},
           {"--render", "a.geo", "-o", "a.png", "--scale", "9"},
           {"--render", "a.geo", "-o", "a.png", "--scale", "0.5"},
           {"a.geo", "--smooth"}}) {
    // A refusal must also carry a non-empty error text, not only the UsageError mode.
    const CommandLine cl = ParseCommandLine(bad);
    EXPECT_EQ(cl.mode, CommandLine::Mode::UsageError) << bad.back();
    EXPECT_FALSE(cl.error.empty());
  }
}

}  // namespace
}  // namespace plenmar
