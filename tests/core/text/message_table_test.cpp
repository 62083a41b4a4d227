// Tests of the message table and the line rules of its override file.
#include "text/message_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace plenmar {
namespace {

// Entry 0 holds kNoticeText, entries the program never shows read as empty strings, and the
// indices kSize and -1, which lie outside the table, also read as empty rather than failing.
TEST(MessageTable, HoldsEveryNumberedSlotWithTheBuiltInTexts) {
  MessageTable m;
  EXPECT_EQ(m[146], "&File");
  EXPECT_EQ(m[2], "  build: ");
  EXPECT_EQ(m[1098], "VACDFHMRSTUWZPLBE");
  EXPECT_EQ(m[1150], "No web browser could be started to open ");
  EXPECT_EQ(m[36], " for Linux desktops") << "this platform's own wording";
  EXPECT_EQ(m[0], kNoticeText);
  EXPECT_EQ(m[1], "") << "entries this program never shows stay empty";
  EXPECT_EQ(m[1182], "");
  EXPECT_EQ(m[1151], "") << "the design's free slots hold none of the viewer's own texts";
  EXPECT_EQ(m[1183], "Print Pre&view...") << "the viewer's own texts start after them";
  EXPECT_EQ(m[MessageTable::kSize - 1], "") << "room left in the viewer's range";
  EXPECT_EQ(m[MessageTable::kSize], "") << "outside the table";
  EXPECT_EQ(m[-1], "");
}

// name becomes the generated test's name, file is the override text that is read, entry is the
// index checked afterwards, and expected is that entry's text once the file is loaded.
struct OverrideCase {
  const char* name;
  const char* file;
  int entry;
  const char* expected;
};

class Overrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(Overrides, FollowTheLineRules) {
  const OverrideCase& c = GetParam();
  MessageTable m;
  // Seeding the checked entry with "builtin" makes a skipped line, or a reading that stopped
  // early, visible: the entry keeps "builtin" unless some line replaced it.
  m.Set(c.entry, "builtin");
  std::istringstream in(c.file);
  m.LoadMessageOverrides(in);
  EXPECT_EQ(m[c.entry], c.expected) << c.file;
}

// Traced cases: "15 \"abc\n" gives "ab" because the last character of the line is dropped whatever
// it is, as the ")" case also shows; 40000 does not fit in 16 bits, so its text lands on the
// previous line's entry 22, or on entry 0 when no line came before; 26.5 becomes 26; "1400" (kSize
// or more) ends the reading, so the later "20" line is never applied, while "-5" is only skipped.
INSTANTIATE_TEST_SUITE_P(
    Rules, Overrides,
    ::testing::Values(
        OverrideCase{"ClosingQuoteAndTrailingBlanks", "15 \"abc\"   \n", 15, "abc"},
        OverrideCase{"NoClosingQuoteLosesTheLastLetter", "15 \"abc\n", 15, "ab"},
        OverrideCase{"AnyClosingCharacter", "15 \"abc)\n", 15, "abc"},
        OverrideCase{"CrLfLines", "15 \"abc\"\r\n16 \"d\"\r\n", 15, "abc"},
        OverrideCase{"TwoQuotesEmptyTheEntry", "24 \"\"\n", 24, ""},
        OverrideCase{"OneQuoteAloneIsSkipped", "24 \"\n", 24, "builtin"},
        OverrideCase{"NoQuoteIsSkipped", "24 no quote\n", 24, "builtin"},
        OverrideCase{"LaterLineWins", "30 \"one\"\n30 \"two\"\n", 30, "two"},
        OverrideCase{"TooLargeNumberStopsTheReading", "1400 \"x\"\n20 \"y\"\n", 20, "builtin"},
        OverrideCase{"SkippedLineStillStopsTheReading", "5000 no quote\n20 \"y\"\n", 20, "builtin"},
        OverrideCase{"LastEntryIsStillRead", "1182 \"last\"\n", 1182, "last"},
        OverrideCase{"NegativeIsSkippedAndReadingGoesOn", "-5 \"neg\"\n21 \"ok\"\n", 21, "ok"},
        OverrideCase{"SixteenBitOverflowKeepsThePreviousNumber",
                     "22 \"first\"\n40000 \"overflow\"\n", 22, "overflow"},
        OverrideCase{"OverflowOnTheFirstLineMeansEntryZero", "99999 \"x\"\n", 0, "x"},
        OverrideCase{"NoNumberMeansEntryZero", "\"no number\"\n", 0, "no number"},
        OverrideCase{"NumberAfterBlanks", "   146 \"&Datei\"\n", 146, "&Datei"},
        OverrideCase{"HalvesRoundToEven", "26.5 \"x\"\n", 26, "x"},
        OverrideCase{"TextKeepsInnerQuotes", "40 \"say \"hi\"\"\n", 40, "say \"hi\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The viewer's own range, 1183..1399, after the design's 0..1182: a line in it replaces its
// text and the reading goes on; a number past the whole table stops it; the design's range
// reads as it always did.
struct RangeCase {
  // Same fields as OverrideCase: name, the override text, the checked entry and its expected text.
  const char* name;
  const char* file;
  int entry;
  const char* expected;
};

class OwnRange : public ::testing::TestWithParam<RangeCase> {};

// The body matches FollowTheLineRules, so these cases differ only in the numbers they use.
TEST_P(OwnRange, IsReadUpToTheEndOfTheTable) {
  const RangeCase& c = GetParam();
  MessageTable m;
  m.Set(c.entry, "builtin");
  std::istringstream in(c.file);
  m.LoadMessageOverrides(in);
  EXPECT_EQ(m[c.entry], c.expected) << c.file;
}

// The last case that is read is 1399, which is kSize - 1. In "PastTheTableIsNotRead", Set on 1400
// stores nothing, so the entry reads "" as in the first test. In
// "OneSkippedPastTheTableStopsTheReading", 1400 stops the reading even without a quote, so 1190
// keeps "builtin". A 40000 after 1190 falls back to 1190.
INSTANTIATE_TEST_SUITE_P(
    Rules, OwnRange,
    ::testing::Values(
        RangeCase{"FirstOwnEntryIsReplaced", "1183 \"Seiten&ansicht...\"\n", 1183,
                  "Seiten&ansicht..."},
        RangeCase{"LastEntryOfTheTableIsReplaced", "1399 \"last\"\n", 1399, "last"},
        RangeCase{"ReadingGoesOnAfterAnOwnEntry", "1190 \"a\"\n20 \"y\"\n", 20, "y"},
        RangeCase{"SkippedOwnLineLetsTheReadingGoOn", "1200 no quote\n20 \"y\"\n", 20, "y"},
        RangeCase{"OneSkippedPastTheTableStopsTheReading", "1400 no quote\n1190 \"a\"\n", 1190,
                  "builtin"},
        RangeCase{"PastTheTableIsNotRead", "1400 \"x\"\n", 1400, ""},
        RangeCase{"OverflowAfterAnOwnEntryKeepsItsNumber", "1190 \"a\"\n40000 \"b\"\n", 1190, "b"},
        RangeCase{"DesignsLastEntryStillRead", "1182 \"last\"\n", 1182, "last"},
        RangeCase{"DesignsFreeSlotStillRead", "1151 \"own\"\n", 1151, "own"},
        RangeCase{"DesignRangeUnchanged", "146 \"&Datei\"\n", 146, "&Datei"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first chunk has an explicit length of 4 so that its NUL byte stays in the string. A 1 MiB
// line with no number and no quote follows. The 100000-character quoted text must arrive whole in
// entry 50, and the line after it must still reach entry 51.
TEST(MessageTable, BinaryAndVeryLongLinesDoNotBreakTheReading) {
  MessageTable m;
  std::string file = std::string("\x01\xff\x00\x80", 4) + "\n" + std::string(1 << 20, 'x') +
                     "\n50 \"" + std::string(100000, 'y') + "\"\n51 \"fine\"\n";
  std::istringstream in(file);
  m.LoadMessageOverrides(in);
  EXPECT_EQ(m[50].size(), 100000u);
  EXPECT_EQ(m[51], "fine");
}

// The fresh scratch folder has no override file yet, so set-up reports false and the built-in
// texts stay.
TEST(MessageTable, SetUpKeepsTheNoticeInEntryZero) {
  test::ScratchDir dir;
  MessageTable m;
  EXPECT_FALSE(SetUpMessageTable(m, dir.path(kMessageOverrideFile)));
  EXPECT_EQ(m[146], "&File");

  // The first line has no number, which would normally target entry 0, as in
  // NoNumberMeansEntryZero. Set-up must still leave the notice in entry 0 while entry 146 is
  // replaced.
  test::WriteFile(dir.path(kMessageOverrideFile), "\"replaced notice\"\n146 \"&Datei\"\n");
  EXPECT_TRUE(SetUpMessageTable(m, dir.path(kMessageOverrideFile)));
  EXPECT_EQ(m[0], kNoticeText);
  EXPECT_EQ(m[146], "&Datei");
}

// Filling puts back each built-in text: 146 returns to "&File", and 3 returns to its built-in
// empty text.
TEST(MessageTable, FillRestoresEveryBuiltInText) {
  MessageTable m;
  m.Set(146, "changed");
  m.Set(3, "changed");
  m.FillMessageTable();
  EXPECT_EQ(m[146], "&File");
  EXPECT_EQ(m[3], "");
}

}  // namespace
}  // namespace plenmar
