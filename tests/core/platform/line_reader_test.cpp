// Tests of the block-wise line reader: line endings, block seams and failures.
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "test_support.h"

namespace plenmar {
namespace {

std::vector<std::string> LinesOf(const std::string& path) {
  LineReader in(path);
  std::vector<std::string> lines;
  std::string_view line;
  while (in.Next(line)) lines.emplace_back(line);
  EXPECT_EQ(in.readError(), 0);
  return lines;
}

// A case's content and first line start with `fill` bytes 'x', built when the test runs so that
// cases a block long cost nothing at start-up.
struct LinesCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;
  size_t fill = 0;
};

constexpr size_t kBlock = 1 << 20;  // the reader's block size

class LineEndings : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineEndings, SplitAsTheReaderAlwaysDid) {
  const LinesCase& c = GetParam();
  const std::string fill(c.fill, 'x');
  std::vector<std::string> lines = c.lines;
  if (c.fill > 0) lines.front().insert(0, fill);
  test::ScratchDir dir;
  test::WriteFile(dir.path("f"), fill + c.content);
  EXPECT_EQ(LinesOf(dir.path("f")), lines);
}

// Line ends at every place of the eight bytes the reader looks at in one step, beside bytes
// that differ from CR and LF by one bit (a wrong step would end a line there or miss one).
LinesCase EndsAtEveryPlaceOfAWord() {
  LinesCase c{"EndsAtEveryPlaceOfAWord", "", {}};
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (size_t n = 0; n < 40; ++n) {
    std::string line(n, static_cast<char>('a' + n % 26));
    if (n % 5 == 4) line.replace(n / 2, 4, "\x8a\x8d\x0c\x0e");
    c.content += line + ends[n % 3];
    c.lines.push_back(line);
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEndings,
    ::testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"LfAndLoneCr", "a\nb\rc", {"a", "b", "c"}},
                      LinesCase{"BlankLinesKept", "a\n\n\r\n", {"a", "", ""}},
                      LinesCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                      // A CR LF split by the block seam is still one line ending.
                      LinesCase{"CrLfAcrossTheSeam", "\r\nz\r\n", {"", "z"}, kBlock - 1},
                      LinesCase{"LineLongerThanABlock", "\nz", {"", "z"}, 2 * kBlock},
                      EndsAtEveryPlaceOfAWord()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, AMissingFileGivesItsOpenError) {
  LineReader in("/nonexistent/folder/file.geo");
  EXPECT_EQ(in.openError(), ENOENT);
  std::string_view line;
  EXPECT_FALSE(in.Next(line));
}

// Reading a process's own memory from its start fails: the failure is a number, not a throw.
TEST(LineReader, AFailingReadEndsTheLinesWithItsError) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
  LineReader in("/proc/self/mem");
  ASSERT_EQ(in.openError(), 0);
  std::string_view line;
  EXPECT_FALSE(in.Next(line));
  EXPECT_EQ(in.readError(), EIO);
  std::string content;
  EXPECT_EQ(ReadWholeFile("/proc/self/mem", content), EIO);
}

}  // namespace
}  // namespace plenmar
