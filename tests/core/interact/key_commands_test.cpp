// The key table of the drawing window, the translated shortcut list and the yes/no keys.
#include "interact/key_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing_fixture.h"
#include "view/zoom.h"

namespace plenmar::test {
namespace {

// Each key test starts with one line from (-50,-30) to (50,30) at scale 2. The rotation hook only
// counts its calls and always reports the rotate item as available. A scratch install folder means
// Ctrl+O opens its log there.
struct KeyFixture : DrawingFixture {
  KeyFixture() : DrawingFixture(400, 300) {
    Add(kLine, {0, -50, -30, 0, 50, 30, 0});
    SetView(2, 200, 150);
    v.hooks.showRotation = [this] { ++rotations; };
    v.hooks.rotationAvailable = [] { return true; };
    v.paths.InstallDirectory = dir.path() + "/";
  }
  void Press(int key) { drawWindowKeyPress(v, surface, 0, key); }
  ScratchDir dir;
  int rotations = 0;
};

using Check = std::function<bool(const KeyFixture&)>;

// A key code and the check that proves its command ran; the same row type serves the default,
// translated and accented key lists.
struct KeyCase {
  const char* name;
  int key;
  Check done;
};

const Check kAxesOff = [](const KeyFixture& f) { return !f.v.draw.AxesVisible; };
const Check kEndsOn = [](const KeyFixture& f) { return f.v.draw.EndpointsVisible; };
// Zooming in and out must multiply the starting scale 2 by exactly 1.412f and 0.7071f, compared as
// float products.
const Check kDoubled = [](const KeyFixture& f) { return f.v.view.cur().scale == 2 * 1.412f; };
const Check kHalved = [](const KeyFixture& f) { return f.v.view.cur().scale == 2 * 0.7071f; };
// Fit only has to move the scale away from 2.
const Check kFitted = [](const KeyFixture& f) { return f.v.view.cur().scale != 2; };
// After W, lastScale must hold the starting scale 2.
const Check kLast = [](const KeyFixture& f) { return f.v.view.cur().lastScale == 2; };
const Check kArmed = [](const KeyFixture& f) {
  return f.v.pointer.mode == PointerMode::WindowArmed;
};
// A redraw shows up as a Clear call in the record.
const Check kRedrawn = [](const KeyFixture& f) { return !f.surface.Of(Call::Op::Clear).empty(); };
const Check kRotation = [](const KeyFixture& f) { return f.rotations == 1; };
const Check kLog = [](const KeyFixture& f) { return f.v.report.AnalyseLogOn; };
// An ignored key draws nothing, opens no rotation, leaves the pointer idle and keeps the scale at
// 2.
const Check kNothing = [](const KeyFixture& f) {
  return f.surface.calls.empty() && f.rotations == 0 && f.v.pointer.mode == PointerMode::Idle &&
         f.v.view.cur().scale == 2;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// The record is cleared after setup so that only the key's own drawing counts. Every key,
// including ignored ones, must let pending events run.
TEST_P(KeyTable, EachKeyRunsItsCommand) {
  KeyFixture f;
  f.surface.calls.clear();
  f.Press(GetParam().key);
  EXPECT_TRUE(GetParam().done(f));
  EXPECT_GT(f.ui.eventTurns, 0) << "pending events run after every key";
}

// Letters act in either case. The codes 5, 15 and 18 are Ctrl+E, Ctrl+O and Ctrl+R. An unlisted
// letter and a digit do nothing.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable,
                         ::testing::Values(KeyCase{"A", 'A', kAxesOff}, KeyCase{"a", 'a', kAxesOff},
                                           KeyCase{"CtrlE", 5, kEndsOn}, KeyCase{"e", 'e', kEndsOn},
                                           KeyCase{"d", 'd', kDoubled}, KeyCase{"H", 'H', kHalved},
                                           KeyCase{"f", 'f', kFitted}, KeyCase{"W", 'W', kLast},
                                           KeyCase{"z", 'z', kArmed}, KeyCase{"r", 'r', kRedrawn},
                                           KeyCase{"v", 'v', kRotation}, KeyCase{"CtrlO", 15, kLog},
                                           KeyCase{"Unlisted", 'q', kNothing},
                                           KeyCase{"Digit", '7', kNothing}),
                         [](const auto& info) { return std::string(info.param.name); });

class TranslatedKeys : public ::testing::TestWithParam<KeyCase> {};

// With a language file loaded, message 1098 supplies the letters, and each command follows its
// place in the list. Putting B first moves rotation from V to B, and V then does nothing.
TEST_P(TranslatedKeys, ActByTheirPlaceInTheList) {
  KeyFixture f;
  f.v.LanguageFileLoaded = true;
  f.v.Messages.Set(1098, "BACDFHMRSTUWZPLVE");
  f.surface.calls.clear();
  f.Press(GetParam().key);
  EXPECT_TRUE(GetParam().done(f));
}

INSTANTIATE_TEST_SUITE_P(List, TranslatedKeys,
                         ::testing::Values(KeyCase{"bOpensRotation", 'b', kRotation},
                                           KeyCase{"BOpensRotation", 'B', kRotation},
                                           KeyCase{"VDoesNothing", 'V', kNothing},
                                           KeyCase{"vDoesNothing", 'v', kNothing},
                                           KeyCase{"aAxes", 'a', kAxesOff},
                                           KeyCase{"fFit", 'f', kFitted},
                                           KeyCase{"EEnds", 'E', kEndsOn}),
                         [](const auto& info) { return std::string(info.param.name); });

// Letters beyond ASCII compare without regard to case, whatever the process locale.
class AccentedKeys : public ::testing::TestWithParam<KeyCase> {};

// Byte 0xC4 takes the first place in the list. Pressing 0xC4 or 0xE4 opens rotation, while 0xF6
// does nothing.
TEST_P(AccentedKeys, ActAsTheirCapitals) {
  KeyFixture f;
  f.v.LanguageFileLoaded = true;
  f.v.Messages.Set(1098,
                   "\xC4"
                   "ACDFHMRSTUWZPLVE");
  f.surface.calls.clear();
  f.Press(GetParam().key);
  EXPECT_TRUE(GetParam().done(f));
}

INSTANTIATE_TEST_SUITE_P(List, AccentedKeys,
                         ::testing::Values(KeyCase{"CapitalAUmlautOpensRotation", 0xC4, kRotation},
                                           KeyCase{"SmallAUmlautOpensRotation", 0xE4, kRotation},
                                           KeyCase{"SmallOUmlautDoesNothing", 0xF6, kNothing}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the rotate item is unavailable, V does nothing even though it is the default rotation key.
TEST(Keys, VIsIgnoredWhileTheRotateItemIsHidden) {
  KeyFixture f;
  f.v.hooks.rotationAvailable = [] { return false; };
  f.Press('V');
  EXPECT_EQ(f.rotations, 0);
}

// The Turn object marks a redraw as running for this scope. During it, F neither draws nor changes
// the scale. Escape (27) clears the pick step, sets AbortFlag and ends the redraw, although the
// object is still alive.
TEST(Keys, OnlyEscapeWhileARedrawRuns) {
  KeyFixture f;
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  f.v.picking.step = 1;
  f.surface.calls.clear();
  f.Press('F');
  EXPECT_TRUE(f.surface.calls.empty());
  EXPECT_EQ(f.v.view.cur().scale, 2);
  f.Press(27);
  EXPECT_EQ(f.v.picking.step, 0);
  EXPECT_TRUE(f.v.store.AbortFlag);
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
}

// Ctrl+R redraws only the stored line, without axes, in merge-pen-not mode. Afterwards
// RedrawDrawMode is back to copy pen, so later redraws draw normally.
TEST(Keys, CtrlRDrawsInMergePenNotWithoutAxesAndPutsCopyPenBack) {
  KeyFixture f;
  f.surface.calls.clear();
  f.Press(18);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u) << "the line, and no axes";
  EXPECT_EQ(lines[0].mode, kMergePenNot);
  EXPECT_EQ(f.v.draw.RedrawDrawMode, kCopyPen);
}

// A translated yes letter (message 1055), the key released, and the answer expected, where 0 means
// no answer was recorded.
struct AnswerCase {
  const char* yes;
  int key;
  int16_t answer;
};

class YesNoKeys : public ::testing::TestWithParam<AnswerCase> {};

// The translated letter answers yes, and Y also answers yes when the yes letter is J. With yes
// letter Y, N answers no. Any other letter leaves DialogAnswer at 0.
TEST_P(YesNoKeys, ReleasedKeysRecordTheAnswer) {
  const AnswerCase& c = GetParam();
  KeyFixture f;
  f.v.Messages.Set(1055, c.yes);
  drawWindowKeyUp(f.v, 0, c.key, 0);
  EXPECT_EQ(f.v.print.DialogAnswer, c.answer) << c.yes << " " << static_cast<char>(c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, YesNoKeys,
    ::testing::Values(AnswerCase{"Y", 'Y', kAnswerYes}, AnswerCase{"Y", 'N', kAnswerNo},
                      AnswerCase{"Y", 'J', 0}, AnswerCase{"J", 'J', kAnswerYes},
                      AnswerCase{"O", 'O', kAnswerYes}, AnswerCase{"Y", 'O', 0},
                      AnswerCase{"S", 'S', kAnswerYes}, AnswerCase{"J", 'Y', kAnswerYes},
                      AnswerCase{"Y", 'Q', 0}));

}  // namespace
}  // namespace plenmar::test

namespace plenmar::test {
namespace {

// The key a menu shows for a command is the key that runs it.
TEST(ShortcutKeyText, NamesTheKeyThatRunsTheCommand) {
  // Menus show the default letters F, W, Z, V and E until a language file is loaded; then message
  // 1098 gives them by place, so Rotate shows B. A byte 0xE4 in first place is shown as 0xC4, and
  // pressing 0xC4 runs rotation. A list too short to reach a command keeps that command's default
  // letter.
  KeyFixture f;
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Fit), "F");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Last), "W");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Window), "Z");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Rotate), "V");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Endpoints), "E");
  f.v.LanguageFileLoaded = true;
  f.v.Messages.Set(1098, "BACDFHMRSTUWZPLVE");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Rotate), "B");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Axis), "A");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Redraw), "R");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Endpoints), "E");
  f.v.Messages.Set(1098,
                   "\xE4"
                   "ACDFHMRSTUWZPLVE");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Rotate), "\xC4") << "shown as a capital";
  f.Press(0xC4);
  EXPECT_TRUE(kRotation(f)) << "and the key shown runs it";
  f.v.Messages.Set(1098, "BA");
  EXPECT_EQ(shortcutKeyText(f.v, ShortcutCommand::Fit), "F") << "a short list keeps the letter";
}

}  // namespace
}  // namespace plenmar::test
