// The settings, override and registry files read line by line in bounded memory: lines cut at
// their limit, the rest of the file still read, and a file of one huge line read under an
// address-space limit far below its size.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/line_reader.h"
#include "platform/profile_file.h"
#include "platform/registry.h"
#include "test_support.h"
#include "text/message_table.h"

namespace plenmar {
namespace {

using test::ScratchDir;
using test::WriteFile;

// One row: the input, the byte limit `max`, the unit size in bytes (1 or 2), the byte order of
// two-byte units, and the lines expected.
struct LineCase {
  const char* name;
  std::string input;
  size_t max;
  int unit;
  bool little;
  std::vector<std::string> lines;
};

class BoundedLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BoundedLines, CutLongLinesAndKeepTheRest) {
  const LineCase& c = GetParam();
  std::istringstream in(c.input);
  std::vector<std::string> got;
  std::string line;
  while (ReadBoundedLine(in, line, c.max, c.unit, c.little)) got.push_back(line);
  EXPECT_EQ(got, c.lines);
}

using namespace std::string_literals;

// A last line without a newline is still returned, and a CR before LF stays in the line. A line
// over `max` is cut to `max` bytes, its rest is dropped and the next line is read whole. Two-byte
// units split only on a whole newline unit in the given byte order: 0x0A 0x01 is one unit and no
// line end. A limit of 3 keeps only one whole 2-byte unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedLines,
    ::testing::Values(
        LineCase{"Empty", "", 8, 1, true, {}},
        LineCase{"AsGetline", "a\nbb\n\nccc", 8, 1, true, {"a", "bb", "", "ccc"}},
        LineCase{"KeepsCr", "a\r\nb\r", 8, 1, true, {"a\r", "b\r"}},
        LineCase{"CutAtTheLimit", "0123456789\nnext\n", 4, 1, true, {"0123", "next"}},
        LineCase{"ExactlyTheLimit", "0123\n", 4, 1, true, {"0123"}},
        LineCase{"Utf16LittleSplitsOnUnits",
                 "a\0\n\0\x0a\x01z\0"s,
                 8,
                 2,
                 true,
                 {"a\0"s, "\x0a\x01z\0"s}},
        LineCase{"Utf16BigSplitsOnUnits", "\0a\0\n\x01\x0a"s, 8, 2, false, {"\0a"s, "\x01\x0a"s}},
        LineCase{"Utf16CutAtAWholeUnit", "a\0b\0c\0\n\0d\0"s, 3, 2, true, {"a\0"s, "d\0"s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedLines, AHugeLineHoldsOnlyItsLimit) {
  // A 5 MiB line, then a short line that must still be read.
  std::istringstream in(std::string(5 << 20, 'x') + "\nK=V\n");
  std::string line;
  ASSERT_TRUE(ReadBoundedLine(in, line, 1000));
  EXPECT_EQ(line, std::string(1000, 'x'));
  // A capacity under 4096 shows the string never grew toward the 5 MiB line.
  EXPECT_LT(line.capacity(), 4096u) << "the line never held more than its limit";
  ASSERT_TRUE(ReadBoundedLine(in, line, 1000));
  EXPECT_EQ(line, "K=V");
}

TEST(BoundedLines, SettingsAfterAHugeLineAreRead) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  // A 3 MiB value sits between the section header and the settings after it.
  WriteFile(path, "[S]\r\nHuge=" + std::string(3 << 20, 'v') + "\r\nK=after\r\n[T]\r\nL=1\r\n");
  const ProfileFile f(path);
  EXPECT_EQ(f.Read("S", "K"), "after");
  EXPECT_EQ(f.Read("T", "L"), "1");
  const std::optional<std::string> huge = f.Read("S", "Huge");
  ASSERT_TRUE(huge);
  // The first 65536 bytes of the line include "Huge=", so 65536 - 5 = 65531 bytes are left for the
  // value.
  EXPECT_EQ(huge->size(), 64u * 1024 - 5) << "the first 64 KiB of the line count";
}

TEST(BoundedLines, Utf16SettingsReadLineByLine) {
  ScratchDir dir;
  const std::string path = dir.path("w.ini");
  std::string text = "\xFF\xFE";
  // FF FE followed by each ASCII byte with a NUL after it gives UTF-16 in little-endian order; the
  // text holds a \x01 value and a lone CR before B.
  for (char c : std::string("[S]\r\nA=\x01\r\nK=V\rB=w\r\n")) text += std::string{c, '\0'};
  WriteFile(path, text);
  EXPECT_EQ(ProfileFile(path).Read("S", "K"), "V");
  EXPECT_EQ(ProfileFile(path).Read("S", "B"), "w") << "a lone CR ends a line too";
}

TEST(BoundedLines, OverridesAndRegistryAfterAHugeLine) {
  std::istringstream overrides("1 x \"" + std::string(4 << 20, 'y') + "\"\n2 \"Second\"\n");
  MessageTable table;
  table.LoadMessageOverrides(overrides);
  EXPECT_EQ(table[2], "Second");
  // Entry 1's 4 MiB quoted text is kept to at most 1 MiB.
  EXPECT_LE(table[1].size(), 1u << 20) << "a text is cut at 1 MiB";

  ScratchDir dir;
  // A 1 MiB value comes before the one the lookup asks for.
  WriteFile(dir.path("registry"), "[HKEY_LOCAL_MACHINE\\Software\\X]\nJunk=" +
                                      std::string(1 << 20, 'z') + "\nSettings=/opt/x\n");
  EXPECT_EQ(ReadRegistryValue(Registry(dir.path("registry")), "Settings", "Software\\X"), "/opt/x");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The address space this process uses now, in bytes.
long AddressSpace() {
  // The first field of statm is the total program size in pages; times the page size it gives
  // bytes.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages;
  return pages * ::sysconf(_SC_PAGESIZE);
}

TEST(BoundedLines, AFileOfOneHugeLineIsReadUnderATightMemoryLimit) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
  if (AddressSpace() <= 0) GTEST_SKIP() << "no /proc/self/statm";
  ScratchDir dir;
  const std::string path = dir.path("huge.ini");
  constexpr long kHuge = 256L << 20;
  {
    // A sparse file: 256 MiB of NUL bytes that take no room on the disk, then a section.
    std::ofstream out(path, std::ios::binary);
    out << "[S]\r\nNul=";
    // Seeking past the end and writing after it leaves a hole that reads back as NUL bytes.
    out.seekp(kHuge);
    out << "\r\nK=found\r\n";
  }
  // Forked so that the address-space limit binds the child only and the test runner keeps its
  // memory.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Far less room than the file would take held whole.
    const rlim_t room = static_cast<rlim_t>(AddressSpace() + (96L << 20));
    const rlimit limit{room, room};
    // Exit code 2 if the limit cannot be set; the parent counts any non-zero code as failure.
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(2);
    const ProfileFile f(path);
    const bool found = f.Read("S", "K") == std::optional<std::string>("found");
    const bool registry = ReadRegistryValue(Registry(path), "K", "S") == "found";
    std::ifstream overrides(path, std::ios::binary);
    MessageTable table;
    // The overrides load is not checked for content; it only has to finish within the limit. The
    // exit code reflects just the settings and registry reads.
    table.LoadMessageOverrides(overrides);
    ::_exit(found && registry ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that runs out of room may be killed rather than exit; the signal number is reported.
  ASSERT_TRUE(WIFEXITED(status)) << "the reading child was killed (signal " << WTERMSIG(status)
                                 << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace plenmar
