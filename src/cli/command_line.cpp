// Parsing of the command line and its help and version texts.
#include "command_line.h"

#include <string>

#include "app/version.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"

namespace plenmar {

namespace {

// Splits at the first x or X, and both sides must be whole numbers from 1 to 16384. "800x600"
// gives 800 and 600; "1.5x2" fails the whole-number test. The range test comes first, so the int
// casts in that test always fit.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto w = StrictNumber(text.substr(0, x)), h = StrictNumber(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384 || *w != static_cast<int>(*w) ||
      *h != static_cast<int>(*h))
    return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

// The length test comes first so that substr never starts before the string. "OUT.PDF" matches
// ".pdf".
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

// A whole number of pixels within the thumbnail's bounds.
bool ParseThumbnailSize(const std::string& text, int& size) {
  const auto n = StrictNumber(text);
  // The bounds are tested before the cast, as in ParseSize, so 16.5 is rejected and 16 gives 16.
  if (!n || *n < kMinThumbnailSize || *n > kMaxThumbnailSize || *n != static_cast<int>(*n))
    return false;
  size = static_cast<int>(*n);
  return true;
}

constexpr const char* kOneDrawing =
    "--dump, --render, --print, --thumbnail and --export take one drawing, once";

// Starts from a fresh CommandLine, so every field parsed before the error is discarded and only
// mode and error matter.
CommandLine Error(const std::string& what) {
  CommandLine cl;
  cl.mode = CommandLine::Mode::UsageError;
  cl.error = what;
  return cl;
}

}  // namespace

// Makes one left-to-right pass, recording which options were seen. The checks after the loop then
// tie each option to its mode, and their order decides which message a bad line gets. --help and
// --version return as soon as they are met: "--help --bogus" gives Help, but "--bogus --help" is
// an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool sizeGiven = false, outputGiven = false, printOption = false, renderOption = false,
       versionGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the next argument by advancing i, so the loop skips it, and fails only at the end
    // of the list. The next argument is taken even when it starts with a dash: "-o --fit" writes
    // to a file named --fit.
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) return false;
      target = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      cl.mode = CommandLine::Mode::Help;
      return cl;
    }
    if (a == "--version") {
      cl.mode = CommandLine::Mode::Version;
      return cl;
    }
    if (a == "--dump" || a == "--render" || a == "--print" || a == "--export") {
      // Rejects a second mode option and a mode after a plain drawing name. Both "--dump a.geo
      // --render b.geo" and "a.geo --dump b.geo" fail here.
      if (cl.mode != CommandLine::Mode::Viewer || !cl.file.empty()) return Error(kOneDrawing);
      cl.mode = a == "--dump"     ? CommandLine::Mode::Dump
                : a == "--render" ? CommandLine::Mode::Render
                : a == "--print"  ? CommandLine::Mode::Print
                                  : CommandLine::Mode::Export;
      if (!value(cl.file)) return Error(a + " needs a FILE");
      // "--print -o x.pdf a.geo" names the drawing after the options; say so plainly.
      for (const char* option : {"-o", "--size", "--fit", "--portrait", "--no-heading", "--whole",
                                 "--scale-print", "--smooth", "--scale", "--dxf-version"})
        if (cl.file == option)
          return Error(a + " needs the drawing first: " + a + " FILE " + option);
      continue;
    }
    if (a == "--thumbnail") {
      if (cl.mode != CommandLine::Mode::Viewer || !cl.file.empty()) return Error(kOneDrawing);
      // SIZE, FILE and OUT are all taken here. With "--thumbnail 256 a.geo a.png", i is 0 and the
      // size is 4, so 3 >= 4 is false and all three are present.
      if (i + 3 >= args.size()) return Error("--thumbnail needs SIZE FILE OUT.png");
      int size = 0;
      if (!ParseThumbnailSize(args[i + 1], size))
        return Error("--thumbnail's SIZE is a number of pixels from " +
                     std::to_string(kMinThumbnailSize) + " to " +
                     std::to_string(kMaxThumbnailSize));
      cl.mode = CommandLine::Mode::Thumbnail;
      cl.width = cl.height = size;
      cl.file = args[i + 2];
      cl.output = args[i + 3];
      i += 3;
      continue;
    }
    if (a == "--dxf-version") {
      std::string version;
      if (!value(version) || (version != "12" && version != "2000"))
        return Error("--dxf-version takes 12 or 2000");
      cl.dxfR12 = version == "12";
      // Kept apart from dxfR12 so that an explicit "--dxf-version 2000" is still rejected outside
      // a .dxf export.
      versionGiven = true;
      continue;
    }
    if (a == "--portrait") {
      cl.portrait = true;
      printOption = true;
      continue;
    }
    if (a == "--no-heading") {
      cl.heading = false;
      printOption = true;
      continue;
    }
    if (a == "--whole") {
      cl.whole = true;
      printOption = true;
      continue;
    }
    if (a == "--scale-print") {
      std::string n;
      const std::optional<double> v = value(n) ? StrictNumber(n) : std::nullopt;
      // Written as !(v > 0) so that a NaN fails as well as 0 and negatives. A valid value is
      // always above 0, which is how the --whole check later knows this option was given.
      if (!v || !(*v > 0) || *v > 100000)
        return Error("--scale-print takes N of 1:N, a number above 0 and at most 100000");
      cl.printScale = *v;
      printOption = true;
      continue;
    }
    if (a == "--smooth") {
      cl.smooth = true;
      renderOption = true;
      continue;
    }
    if (a == "--scale") {
      std::string r;
      const std::optional<double> v = value(r) ? StrictNumber(r) : std::nullopt;
      // Same form as above, so NaN fails; 1 and 4 are both allowed.
      if (!v || !(*v >= 1) || *v > 4)
        return Error("--scale takes the device pixels per window pixel, from 1 to 4");
      cl.pixelRatio = *v;
      renderOption = true;
      continue;
    }
    if (a == "--size") {
      std::string size;
      if (!value(size) || !ParseSize(size, cl.width, cl.height))
        return Error("--size takes WIDTHxHEIGHT in pixels, e.g. 800x600");
      sizeGiven = true;
      continue;
    }
    if (a == "-o") {
      if (!value(cl.output)) return Error("-o needs a file name");
      outputGiven = true;
      continue;
    }
    if (a == "--fit") {
      cl.fit = true;
      continue;
    }
    if (a == "--") {
      // The argument after "--" is a drawing name even if it starts with a dash. A second argument
      // after it is an error.
      if (i + 1 < args.size()) cl.file = args[i + 1];
      if (i + 2 < args.size()) return Error("only one drawing can be named");
      break;
    }
    // A lone "-" has length 1 and so falls through to be taken as a drawing name.
    if (a.size() > 1 && a[0] == '-') return Error("unknown option " + a);
    if (!cl.file.empty()) return Error("only one drawing can be named");
    cl.file = a;
  }
  // Thumbnail has already read its size and output from its own arguments. Every other option is
  // therefore refused, even ones that would match.
  if (cl.mode == CommandLine::Mode::Thumbnail &&
      (sizeGiven || outputGiven || cl.fit || printOption || renderOption || versionGiven))
    return Error("--thumbnail takes no other options");
  // Export returns early, so none of the checks below apply to it. -o's extension chooses between
  // DXF and SVG, case ignored.
  if (cl.mode == CommandLine::Mode::Export) {
    if (sizeGiven || cl.fit || printOption || renderOption)
      return Error("--export takes only -o OUT.dxf|OUT.svg and --dxf-version");
    if (!outputGiven) return Error("--export needs -o OUT.dxf or -o OUT.svg");
    const bool dxf = EndsWithNoCase(cl.output, ".dxf");
    if (!dxf && !EndsWithNoCase(cl.output, ".svg"))
      return Error("the export must be a .dxf or .svg file");
    if (versionGiven && !dxf) return Error("--dxf-version goes with a .dxf export");
    return cl;
  }
  // Every mode that reaches here is not Export.
  if (versionGiven) return Error("--dxf-version goes with --export");
  const bool render = cl.mode == CommandLine::Mode::Render;
  const bool print = cl.mode == CommandLine::Mode::Print;
  // A plain viewer launch has no picture to size, save or fit.
  if (cl.mode == CommandLine::Mode::Viewer && (sizeGiven || outputGiven || cl.fit))
    return Error("--size, -o and --fit go with --dump, --render or --print");
  if (cl.mode == CommandLine::Mode::Dump && (outputGiven || cl.fit))
    return Error("-o and --fit go with --render or --print");
  if (printOption && !print)
    return Error("--portrait, --no-heading, --whole and --scale-print go with --print");
  // printScale stays 0 unless --scale-print succeeded, so above 0 means the option was given.
  if (cl.whole && cl.printScale > 0) return Error("--whole and --scale-print exclude each other");
  if (renderOption && !render) return Error("--smooth and --scale go with --render");
  if (render && !outputGiven) return Error("--render needs -o OUT.png or -o OUT.bmp");
  if (render && !EndsWithNoCase(cl.output, ".png") && !EndsWithNoCase(cl.output, ".bmp"))
    return Error("the picture must be a .png or .bmp file");
  if (print && !outputGiven) return Error("--print needs -o OUT.pdf");
  if (print && !EndsWithNoCase(cl.output, ".pdf")) return Error("the print must be a .pdf file");
  return cl;
}

// The thumbnail bounds come from the same constants ParseThumbnailSize checks, so the text follows
// any change to them.
std::string UsageText() {
  return std::string("Usage: plenmar-view [FILE]\n") +
         "       plenmar-view --dump FILE [--size WxH]\n"
         "       plenmar-view --render FILE -o OUT.png|OUT.bmp [--size WxH] [--fit] [--smooth]\n"
         "                    [--scale R]\n"
         "       plenmar-view --print FILE -o OUT.pdf [--portrait] [--no-heading] [--size WxH]\n"
         "                    [--fit] [--whole | --scale-print N]\n"
         "       plenmar-view --thumbnail SIZE FILE OUT.png\n"
         "       plenmar-view --export FILE -o OUT.dxf|OUT.svg [--dxf-version 12]\n"
         "       plenmar-view --help | --version\n"
         "\n"
         "Shows a Plenmar geometry drawing (.geo, .kvt).\n"
         "\n"
         "  FILE              the drawing to open\n"
         "  --dump FILE       read FILE and print its elements and a summary as JSON lines\n"
         "  --render FILE     read FILE and save the drawing window's picture\n"
         "  --print FILE      read FILE and print it as File, Print does, to a PDF file:\n"
         "                    the window's view on one A4 page, vector lines and texts,\n"
         "                    texts sized as on a 300 dpi printer\n"
         "  -o OUT            the picture to write with --render (.png or .bmp), or the PDF\n"
         "                    to write with --print (replaced only once it is complete)\n"
         "  --portrait        --print on a portrait page (default landscape)\n"
         "  --no-heading      --print without the drawing's path as the page's heading\n"
         "  --whole           --print the whole drawing fitted to the page\n"
         "  --scale-print N   --print at 1:N, drawing units as millimetres, about the window's\n"
         "                    centre\n"
         "  --smooth          --render with smooth (antialiased) lines\n"
         "  --scale R         --render R device pixels to a window pixel, as on a HiDPI screen\n"
         "  --thumbnail SIZE FILE OUT.png\n"
         "                    read FILE and write a SIZE x SIZE PNG of the whole drawing\n"
         "                    on white for file managers (SIZE " +
         std::to_string(kMinThumbnailSize) + " to " + std::to_string(kMaxThumbnailSize) +
         " pixels); nothing\n"
         "                    is written when FILE cannot be read or holds no elements\n"
         "  --export FILE     read FILE and write the whole drawing for other programs:\n"
         "                    DXF (R2000, or R12 with --dxf-version 12) or SVG, chosen by\n"
         "                    -o's extension; every layer (hidden ones off), in plan view;\n"
         "                    nothing is written when FILE cannot be read\n"
         "  --dxf-version 12  --export an R12 DXF file (default R2000)\n"
         "  --size WxH        the drawing window's size in pixels (default 800x600)\n"
         "  --fit             fit the drawing to the window before saving or printing\n"
         "  --help            print this text and exit\n"
         "  --version         print the version and exit\n"
         "\n"
         "--dump, --render, --print, --thumbnail and --export exit 0 when the file was read\n"
         "(and its picture, print or export written), 1 when it could not be, 2 on a usage\n"
         "error; message boxes go to standard error as \"Title: text\".\n";
}

// The program's name and version, then the maths helpers' formatted value in parentheses, ending
// with a newline.
std::string VersionText() {
  return std::string(kProgramName) + " " + kProgramVersion + " (maths helpers " +
         FormatDouble(PBROUND(PBABOUT(0), 2)) + ")\n";
}

}  // namespace plenmar
