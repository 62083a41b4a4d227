// The command line's modes and its refusals, --print's options in particular.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace plenmar {
namespace {

// These are the same print cases as the command-line parser's own tests: PDF ending in any case,
// the two print flags, and their defaults.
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

// Each list must be refused. The first argument is streamed to tell the failing case apart.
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

// The --print synopsis must appear in the usage text exactly as written.
TEST(UsageText, NamesPrint) {
  EXPECT_NE(UsageText().find("--print FILE -o OUT.pdf [--portrait] [--no-heading]"),
            std::string::npos);
}

}  // namespace
}  // namespace plenmar
