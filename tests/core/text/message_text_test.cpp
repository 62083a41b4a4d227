// Tests of filling a message's places, titles made of captions and the write failure's text.
#include "text/message_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/c_locale.h"

namespace plenmar {
namespace {

// Places are %1, %2 and so on, each filled from the value with the same 1-based position. Text
// taken from a value is not scanned again, so the "%2" inside the path stays. A place with no
// matching value, such as %3 given one value, is kept as written. A "%" not followed by a digit is
// plain text.
TEST(FillMessage, FillsEachPlaceOnceInTheOrderGiven) {
  EXPECT_EQ(FillMessage("Reloaded %1", {"/d/a.geo"}), "Reloaded /d/a.geo");
  EXPECT_EQ(FillMessage("%2 then %1, %1", {"a", "b"}), "b then a, a");
  EXPECT_EQ(FillMessage("%1", {"/d/100%2.geo"}), "/d/100%2.geo") << "a value is not filled again";
  EXPECT_EQ(FillMessage("%1 and %3", {"a"}), "a and %3") << "a place without a value stays";
  EXPECT_EQ(FillMessage("50% done, %", {"x"}), "50% done, %");
  EXPECT_EQ(FillMessage("", {"x"}), "");
}

// The override line shows that MessageId::Exported is entry 1201. The file's quotes and "\r\n"
// ending are removed before the place is filled, so the path moves to the front of the text.
TEST(FillMessage, TakesTheTableTextAsALanguageFileLeftIt) {
  MessageTable m;
  EXPECT_EQ(FillMessage(m, MessageId::Exported, {"/d/a.dxf"}), "Exported /d/a.dxf");
  std::istringstream file("1201 \"%1 exportiert\"\r\n");
  m.LoadMessageOverrides(file);
  EXPECT_EQ(FillMessage(m, MessageId::Exported, {"/d/a.dxf"}), "/d/a.dxf exportiert");
}

// By the file lines, PrintAreaScale is 1213 and MoreBoxes is 1244. Both are below kSize, so a
// language file can replace them.
TEST(FillMessage, TheViewersOwnTextsSitAfterTheDesignsSlots) {
  MessageTable m;
  EXPECT_EQ(m[MessageId::MenuPrintPreview], "Print Pre&view...");
  EXPECT_EQ(static_cast<int>(MessageId::MenuPrintPreview), MessageTable::kOwnFirst);
  EXPECT_EQ(m[MessageId::PrintAreaScale], "Scale 1:");
  EXPECT_EQ(static_cast<int>(MessageId::PrintAreaScale), 1213);
  EXPECT_LT(static_cast<int>(MessageId::PrintAreaScale), MessageTable::kSize);
  EXPECT_EQ(m[MessageId::MoreBoxes], "more");
  EXPECT_LT(static_cast<int>(MessageId::MoreBoxes), MessageTable::kSize);
  // A language file reaches them, the last one too.
  std::istringstream file("1213 \"Massstab 1:\"\r\n1244 \"weitere\"\r\n");
  m.LoadMessageOverrides(file);
  EXPECT_EQ(m[MessageId::PrintAreaScale], "Massstab 1:");
  EXPECT_EQ(m[MessageId::MoreBoxes], "weitere");
}

// "&&" becomes one literal "&", and each single "&" is removed. Trailing dots and blanks at both
// ends are trimmed, so "..." alone leaves "".
TEST(TitleOfCaption, DropsMnemonicsAndTheDotsOfADialog) {
  EXPECT_EQ(TitleOfCaption("Save View &As..."), "Save View As");
  EXPECT_EQ(TitleOfCaption("&Background..."), "Background");
  EXPECT_EQ(TitleOfCaption("&Export"), "Export");
  EXPECT_EQ(TitleOfCaption("Print && Pre&view... "), "Print & Preview");
  EXPECT_EQ(TitleOfCaption("  &Manual"), "Manual");
  EXPECT_EQ(TitleOfCaption("..."), "");
  EXPECT_EQ(TitleOfCaption(""), "");
}

// An error number of 0 gives the same text as EIO. Entry 1200's override receives the path as %1
// and SystemErrorText of the error as %2.
TEST(WriteFailureText, IsTheTableTextWithThePathAndTheReason) {
  MessageTable m;
  EXPECT_EQ(WriteFailureText(m, "/x/big.pdf", ENOSPC), WriteFailureText("/x/big.pdf", ENOSPC))
      << "the built-in text is the command line's";
  EXPECT_EQ(WriteFailureText(m, "/x/a.bmp", 0), WriteFailureText("/x/a.bmp", EIO));
  std::istringstream file("1200 \"%1 nicht gespeichert (%2)\"\r\n");
  m.LoadMessageOverrides(file);
  EXPECT_EQ(WriteFailureText(m, "/x/a.bmp", ENOSPC),
            "/x/a.bmp nicht gespeichert (" + SystemErrorText(ENOSPC) + ")");
}

}  // namespace
}  // namespace plenmar
