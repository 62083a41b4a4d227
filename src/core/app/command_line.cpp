// Parsing of the command line and its help and version texts.
#include "app/command_line.h"

#include "app/version.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"

namespace plenmar {

// Arguments are read left to right. --help, -h or --version ends the parse at once, so anything
// after them is ignored, even an unknown option. Any other argument of more than one character
// that starts with '-' is a usage error, so a lone "-" counts as a file name.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      cl.mode = CommandLine::Mode::Help;
      return cl;
    }
    if (a == "--version") {
      cl.mode = CommandLine::Mode::Version;
      return cl;
    }
    if (a.size() > 1 && a[0] == '-' && a != "--") {
      cl.mode = CommandLine::Mode::UsageError;
      cl.error = "unknown option " + a;
      return cl;
    }
    // After "--", the next argument is the drawing even if it starts with '-', and any further
    // argument is an error; if "--" is the last argument, the file stays as it was.
    if (a == "--") {
      if (i + 1 < args.size()) cl.file = args[i + 1];
      if (i + 2 < args.size()) {
        cl.mode = CommandLine::Mode::UsageError;
        cl.error = "only one drawing can be named";
      }
      return cl;
    }
    // A second plain argument is refused rather than taking the place of the first.
    if (!cl.file.empty()) {
      cl.mode = CommandLine::Mode::UsageError;
      cl.error = "only one drawing can be named";
      return cl;
    }
    cl.file = a;
  }
  return cl;
}

std::string UsageText() {
  return "Usage: plenmar-view [FILE]\n"
         "       plenmar-view --help | --version\n"
         "\n"
         "Shows a Plenmar geometry drawing (.geo, .kvt).\n"
         "\n"
         "  FILE        the drawing to open\n"
         "  --help      print this text and exit\n"
         "  --version   print the version and exit\n";
}

std::string VersionText() {
  // The version line also carries a value from the maths helpers, rounded to two places.
  return std::string(kProgramName) + " " + kProgramVersion + " (maths helpers " +
         FormatDouble(PBROUND(PBABOUT(0), 2)) + ")\n";
}

}  // namespace plenmar
