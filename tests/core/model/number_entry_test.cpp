// Tests of typed numbers and the "Text box structure incorrect!" report.
#include "model/number_entry.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"

namespace plenmar {
namespace {

// Holds everything EvaluateNumber is handed. picksEnded counts calls of the callback passed in by
// ctx(), so a test can see whether the error path ended the current pick.
struct Fixture {
  HeadlessUi ui;
  StatusLine status;
  MessageTable messages;
  GeometryErrorTexts errors = FillGeometryErrorText(messages);
  // The value named pi, which the expression " 2 * pi " uses.
  NamedNumbers named{3.14159265358979};
  int picksEnded = 0;
  NumberEntryContext ctx() {
    return {ui, status, messages, errors, named, [this] { ++picksEnded; }};
  }
};

TEST(EvaluateNumber, ReadsAnExpressionQuietly) {
  Fixture f;
  std::string text = " 2 * pi ";
  // The text is changed in place with its spaces removed, and the result is 2 times the named
  // value.
  EXPECT_DOUBLE_EQ(EvaluateNumber(f.ctx(), text), 6.28318530717958);
  EXPECT_EQ(text, "2*pi");
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.picksEnded, 0);
}

// For "3 apples", the 3 read before the error is returned. A single Geometry Error box with an
// exclamation icon is shown, sound 32 plays, the pick callback runs once, and the status caption
// goes back to the prompt held in StatusText.
TEST(EvaluateNumber, ReportsABadTextAndStillReturnsItsValue) {
  Fixture f;
  f.status.StatusText = "Pick Element to Analyse";
  f.ui.statusCaption = " Pick Element to Analyse";
  std::string text = "3 apples";
  const double v = EvaluateNumber(f.ctx(), text);
  EXPECT_DOUBLE_EQ(v, 3) << "the value read before the error comes back";
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Text box structure incorrect!");
  EXPECT_EQ(f.ui.messages[0].title, "Geometry Error");
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(f.ui.beeps, std::vector<int>{32});
  EXPECT_EQ(f.picksEnded, 1);
  EXPECT_EQ(f.ui.statusCaption, " Pick Element to Analyse") << "the prompt comes back";
}

// ErrorSoundType 0 stops the beep, but the message box is still shown.
TEST(EvaluateNumber, SilentErrorSoundStaysSilent) {
  Fixture f;
  f.status.ErrorSoundType = 0;
  std::string text = "x";
  EvaluateNumber(f.ctx(), text);
  EXPECT_TRUE(f.ui.beeps.empty());
  EXPECT_EQ(f.ui.messages.size(), 1u);
}

}  // namespace
}  // namespace plenmar
