// Tests of the element store: packing, the save and load rules, limits and refusals.
#include "model/element_store.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"

namespace plenmar {
namespace {

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() { InitialiseElementStore(ctx(), ElementStore::kDefaultMaxElements); }

  StoreContext ctx() { return {store, cur, layers, messages, ui, boxes}; }

  // Saves the current element as the next element, as the reader does.
  void Add() {
    // The count is raised before saving because SaveElement writes the record at that index. When
    // it refuses an element it sets the count back, so a refused element leaves ElementCount
    // unchanged, as ZeroLength checks.
    ++store.ElementCount;
    SaveElement(ctx(), store.ElementCount);
  }

  void SetLine(double x1, double y1, double z1, double x2, double y2, double z2) {
    // Resetting the whole current element first keeps the layer, pen, text and extra of an earlier
    // step from being saved with the line.
    cur = CurrentElement{};
    cur.CurKind = kLine;
    // Slot 0 stays 0, slots 1 to 3 hold the start and slots 4 to 6 the end.
    cur.CurCoord = {0, x1, y1, z1, x2, y2, z2};
  }

  ElementStore store;
  CurrentElement cur;
  LayerTable layers;
  MessageTable messages;
  RepeatedBoxes boxes;
  HeadlessUi ui;
};

// Kinds from -18 to 9 and layers 0 to 10 must pack into a 16-bit value and unpack to the same
// pair.
TEST(KindLayerPacking, RoundTripsEveryKindAndLayer) {
  for (int kind = -18; kind <= 9; ++kind) {
    for (int layer = 0; layer <= 10; ++layer) {
      const int32_t packed = PackKindLayer(kind, layer);
      ASSERT_GE(packed, INT16_MIN);
      ASSERT_LE(packed, INT16_MAX);
      EXPECT_EQ(UnpackKind(static_cast<int16_t>(packed)), kind) << kind << "/" << layer;
      EXPECT_EQ(UnpackLayer(static_cast<int16_t>(packed)), layer) << kind << "/" << layer;
    }
  }
  // Here the negative kind gives -(2 * 512 + 3) = -1027, while kind 0 leaves just the layer, 7.
  EXPECT_EQ(PackKindLayer(-2, 3), -1027);
  EXPECT_EQ(PackKindLayer(0, 7), 7);
}

// Records 1 to 10 are placeholders, so real elements start at record 11. The capacity of 8202
// leaves room for 8192 elements after them, which ArrayGrowsByHundredKeepingContents fills.
TEST_F(StoreTest, StartsEmptyWithTenPlaceholders) {
  EXPECT_EQ(store.ElementCount, 10);
  EXPECT_EQ(store.ElementCapacity, 8202);
  for (int32_t i = 1; i <= 10; ++i)
    EXPECT_EQ(UnpackKind(store.records[static_cast<size_t>(i)].KindLayer), kPlaceholder);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(layers.LayerUsed[0]) << "placeholders mark no layer as used";
  EXPECT_TRUE(layers.LayerUsed[10]);
}

TEST_F(StoreTest, SavedElementLoadsBackWithRoundedCoordinates) {
  // 0.1 + 0.2 is not exactly 0.3 as a double. The exact comparison below passes only because
  // saving rounds the coordinate.
  SetLine(0.1 + 0.2, 2, 3, 4, 5, 6);
  cur.CurLayer = 7;
  cur.CurPen = 12;
  cur.CurChainTag = -4;
  Add();
  ASSERT_EQ(store.ElementCount, 11);
  EXPECT_TRUE(layers.LayerUsed[7]);
  // Clearing the current element before loading makes every checked field come from record 11
  // rather than from what was just saved.
  cur = CurrentElement{};
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurKind, kLine);
  EXPECT_EQ(cur.CurLayer, 7);
  EXPECT_EQ(cur.CurPen, 12);
  EXPECT_EQ(cur.CurChainTag, -4);
  EXPECT_EQ(cur.CurCoord[1], 0.3);
  EXPECT_EQ(cur.CurCoord[6], 6);
}

struct ZeroLengthCase {
  const char* name;
  int16_t kind;
  std::array<double, 7> coord;
  bool refused;
};

// Each case runs on a fresh fixture, so a refusal always finds ElementCount at 10.
class ZeroLength : public StoreTest, public ::testing::WithParamInterface<ZeroLengthCase> {};

TEST_P(ZeroLength, RefusesWithOneMessageAndReusesTheRecord) {
  const ZeroLengthCase& c = GetParam();
  cur.CurKind = c.kind;
  cur.CurCoord = c.coord;
  Add();
  EXPECT_EQ(store.ElementCount, c.refused ? 10 : 11);
  if (c.refused) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Zero Length not allowed");
    EXPECT_EQ(ui.messages[0].title, "Geometry Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    // Outside a read the refusal goes to a message box and a beep, and the status caption stays
    // empty.
    EXPECT_EQ(ui.statusCaption, "");
    EXPECT_EQ(ui.beeps.size(), 1u);
    EXPECT_FALSE(store.AbortFlag) << "a refusal does not stop the reading";
  } else {
    EXPECT_TRUE(ui.messages.empty());
  }
}

// Ends 0.00004 apart count as one point, and ends 0.00006 apart do not. A hand line is judged on x
// and y alone, so ends differing only in z are refused. A point is never refused, and a hatch may
// have equal ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroLength,
    ::testing::Values(
        ZeroLengthCase{"LineWithin4Places", kLine, {0, 1, 2, 3, 1.00004, 2, 3}, true},
        ZeroLengthCase{"LineJustLongEnough", kLine, {0, 1, 2, 3, 1.00006, 2, 3}, false},
        ZeroLengthCase{"LineDifferingInZ", kLine, {0, 1, 2, 3, 1, 2, 4}, false},
        ZeroLengthCase{"BandLineDifferingOnlyInZ", kHand, {0, 1, 2, 3, 1, 2, 9}, true},
        ZeroLengthCase{"BandLineWithLength", kHand, {0, 1, 2, 0, 1, 2.5, 0.5}, false},
        ZeroLengthCase{"PointIsNeverTooShort", kPoint, {0, 1, 2, 3, 0, 0, 0}, false},
        ZeroLengthCase{"HatchMayBeAPoint", kHatch, {0, 1, 2, 3, 1, 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving the same zero-length line twice gives two messages and leaves the count at 10 each time.
// The valid line after them therefore lands in record 11, as its end x of 5 shows.
TEST_F(StoreTest, RefusedElementsAreReportedOnceEachAndTheNextTakesTheirRecord) {
  SetLine(1, 1, 0, 1, 1, 0);
  Add();
  Add();
  SetLine(0, 0, 0, 5, 0, 0);
  Add();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(store.ElementCount, 11);
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurCoord[4], 5);
}

TEST_F(StoreTest, ZeroRadiusArcIsStoredHiddenAndLoadsOnlyItsKind) {
  // A radius of 0 in slot 4 turns the arc into kZeroRadiusArc when it is stored.
  cur.CurKind = kArc;
  cur.CurCoord = {0, 5, 5, 0, 0, 0, 360};
  Add();
  EXPECT_EQ(UnpackKind(store.records[11].KindLayer), kZeroRadiusArc);
  // The line coordinates and pen 9 set here are what LoadElement must leave alone, since only the
  // kind is replaced.
  SetLine(1, 2, 3, 4, 5, 6);
  cur.CurPen = 9;
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurKind, kZeroRadiusArc);
  EXPECT_EQ(cur.CurPen, 9) << "the rest of the current element stays";
  EXPECT_EQ(cur.CurCoord[1], 1);
}

TEST_F(StoreTest, CoordinatesBeyondRangeHideTheElement) {
  // A start x of 1e9 is beyond the coordinate range, so the line is stored with kind -1 instead of
  // being refused.
  SetLine(1e9, 0, 0, 5, 5, 0);
  Add();
  EXPECT_EQ(UnpackKind(store.records[11].KindLayer), -1);
  // Here only the last slot is out of range, and slots 1 to 5 are still written before the kind is
  // changed.
  SetLine(1, 2, 3, 4, 5, -1e9);
  Add();
  EXPECT_EQ(UnpackKind(store.records[12].KindLayer), -1);
  EXPECT_EQ(store.records[12].Coord[5], 5) << "slots before the large one are stored";
  cur = CurrentElement{};
  cur.CurKind = kPoint;
  cur.CurCoord = {0, 1, -2e9, 0, 0, 0, 0};
  Add();
  EXPECT_EQ(UnpackKind(store.records[13].KindLayer), kHiddenPoint)
      << "a point cannot be hidden by its sign and must not stay visible";
  EXPECT_TRUE(ui.messages.empty()) << "hiding is not an error";
}

struct ExtraCase {
  const char* name;
  int16_t pen;
  double extra;
  double stored;
};

class ExtraSurvival : public StoreTest, public ::testing::WithParamInterface<ExtraCase> {};

// The style markers pass through with any pen. With kTaperPen any number is kept and also loads
// into CurTaper. Every other value, including -9998 next to the dotted marker, is stored as 0.
TEST_P(ExtraSurvival, OnlyStyleMarkersAndTaperPenNumbersSurvive) {
  const ExtraCase& c = GetParam();
  SetLine(0, 0, 0, 10, 0, 0);
  cur.CurPen = c.pen;
  cur.CurExtra = c.extra;
  Add();
  EXPECT_FALSE(store.records[11].ExtraIsText);
  EXPECT_EQ(store.records[11].Extra, c.stored);
  cur = CurrentElement{};
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurExtra, c.stored);
  if (c.pen == kTaperPen) {
    EXPECT_EQ(cur.CurTaper, c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraSurvival,
                         ::testing::Values(ExtraCase{"DashDot", 1, kStyleDashDot, kStyleDashDot},
                                           ExtraCase{"Dotted", 1, kStyleDotted, kStyleDotted},
                                           ExtraCase{"Thick", 1, kStyleThick, kStyleThick},
                                           ExtraCase{"JustAboveDotted", 1, -9998, 0},
                                           ExtraCase{"PlainNumberDropped", 1, 5, 0},
                                           ExtraCase{"TaperKept", kTaperPen, 5, 5},
                                           ExtraCase{"NegativeTaperKept", kTaperPen, -2.5, -2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Record 11 is reused after each ResetElementStore: first for a text, then for a line with a
// number in Extra, then for a text again. Each load must read Extra the way the current record was
// saved. The second text reuses the first one's slot instead of adding to texts.
TEST_F(StoreTest, ARecordReusedForATextAndANumberKeepsEachRight) {
  cur.CurKind = kText;
  cur.CurText = "FIRST";
  Add();
  const int32_t slot = store.records[11].TextSlot;
  ResetElementStore(store);
  SetLine(0, 0, 0, 5, 0, 0);
  cur.CurExtra = kStyleDotted;
  Add();
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurExtra, kStyleDotted) << "a number where a text was";
  ResetElementStore(store);
  cur = CurrentElement{};
  cur.CurKind = kText;
  cur.CurText = "SECOND";
  Add();
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurText, "SECOND");
  EXPECT_EQ(store.records[11].TextSlot, slot) << "the record's text slot is reused";
  EXPECT_EQ(store.texts.size(), 1u);
}

// The text literal is split because a hex escape takes every hex digit after it: written as one
// piece, "\xD8" and the following "10" would form a single escape. On load CurExtra is 0, not the
// 7 saved or the 3 set before, because a text record keeps its text in Extra.
TEST_F(StoreTest, TextsKeepTheirTextInExtra) {
  cur.CurKind = kText;
  cur.CurCoord = {0, 1, 2, 3.5, 0, 0, 0};
  cur.CurText =
      "HOLE \xD8"
      "10";
  cur.CurExtra = 7;
  Add();
  cur = CurrentElement{};
  cur.CurExtra = 3;
  LoadElement(ctx(), 11);
  EXPECT_EQ(cur.CurText,
            "HOLE \xD8"
            "10");
  EXPECT_EQ(cur.CurExtra, 0);
}

TEST_F(StoreTest, ArrayGrowsByHundredKeepingContents) {
  // Element i goes to record 11 + i, so after 8192 lines the count reaches the initial capacity of
  // 8202 exactly.
  for (int i = 0; i < 8192; ++i) {
    SetLine(i, 0, 0, i + 1, 0, 0);
    Add();
  }
  EXPECT_EQ(store.ElementCount, 8202);
  EXPECT_EQ(store.ElementCapacity, 8202);
  SetLine(-1, 0, 0, -2, 0, 0);
  // One more element grows the array by 100, to 8302. Record 5011 still holds i = 5000 after the
  // growth.
  Add();
  EXPECT_EQ(store.ElementCapacity, 8302);
  LoadElement(ctx(), 5011);
  EXPECT_EQ(cur.CurCoord[1], 5000);
  LoadElement(ctx(), 8203);
  EXPECT_EQ(cur.CurCoord[1], -1);
}

// The loop stops at 65502 or at an abort. The Add after it exceeds the default limit, sets
// AbortFlag and shows a critical message.
TEST_F(StoreTest, DefaultLimitStopsAfterRecord65502) {
  cur.CurKind = kPoint;
  while (store.ElementCount < 65502 && !store.AbortFlag) Add();
  ASSERT_EQ(store.ElementCount, 65502);
  EXPECT_FALSE(store.AbortFlag);
  EXPECT_TRUE(ui.messages.empty());
  Add();
  EXPECT_EQ(store.ElementCount, 65502) << "the count is set back to the capacity";
  EXPECT_TRUE(store.AbortFlag);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Maximum Geometry Items Exceeded");
  EXPECT_EQ(ui.messages[0].title, "Create Error");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
}

TEST_F(StoreTest, RaisedLimitLetsTheStoreGrowFurther) {
  // Raising AbsoluteMaxElements above 65502 lets the array keep growing by 100 past the default
  // limit without an abort.
  store.AbsoluteMaxElements = 70000;
  cur.CurKind = kPoint;
  while (store.ElementCount < 65600 && !store.AbortFlag) Add();
  EXPECT_EQ(store.ElementCount, 65600);
  EXPECT_FALSE(store.AbortFlag);
}

TEST_F(StoreTest, RunTimeFailuresAreReportedAndStopTheReading) {
  SetLine(0, 0, 0, 1, 1, 1);
  cur.CurKind = 70;  // 70 * 512 does not fit the packed 16 bits
  Add();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "SaveElem Error");
  EXPECT_TRUE(store.AbortFlag);
  EXPECT_EQ(store.ElementCount, 10) << "no half-written record is left counted";

  // One past the capacity lies outside the array, so LoadElement reports its own error and the
  // message count rises to 2.
  int32_t outside = store.ElementCapacity + 1;
  LoadElement(ctx(), outside);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].title, "LoadElem Error");
}

// Layer 12 has no flags to set, yet the text is still stored, packs layer 12 and raises no
// message.
TEST_F(StoreTest, ALayerWithoutFlagsIsStoredWithoutMarkingAnything) {
  cur.CurKind = kText;
  cur.CurLayer = 12;
  cur.CurText = "NOTE";
  Add();
  EXPECT_EQ(store.ElementCount, 11);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(UnpackLayer(store.records[11].KindLayer), 12);
}

TEST_F(StoreTest, ResetEmptiesTheDrawingButKeepsTheRecords) {
  // ResetElementStore sets ElementCount back to 10 and zeroes the line and endpoint counts. Record
  // 11's coordinates stay in the array until they are overwritten.
  SetLine(0, 0, 0, 1, 1, 1);
  Add();
  store.LineCount = 1;
  store.EndpointCount = 2;
  ResetElementStore(store);
  EXPECT_EQ(store.ElementCount, 10);
  EXPECT_EQ(store.LineCount, 0);
  EXPECT_EQ(store.EndpointCount, 0);
  EXPECT_EQ(store.records[11].Coord[4], 1);
}

struct ArcCase {
  double start, end;
  double expectedStart, expectedEnd;
};

class ArcAngles : public ::testing::TestWithParam<ArcCase> {};

// The start is moved into [0, 360) by whole turns, and the end is moved by the same turns. An end
// not above the start gains one turn. So -90..90 becomes 270..450, 30..30 becomes 30..390, and
// 4000000.25 less 11111 turns of 360 gives 40.25.
TEST_P(ArcAngles, AreNormalised) {
  CurrentElement cur;
  cur.CurCoord[5] = GetParam().start;
  cur.CurCoord[6] = GetParam().end;
  NormaliseArcAngles(cur);
  EXPECT_DOUBLE_EQ(cur.CurCoord[5], GetParam().expectedStart);
  EXPECT_DOUBLE_EQ(cur.CurCoord[6], GetParam().expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcAngles,
                         ::testing::Values(ArcCase{-90, 90, 270, 450}, ArcCase{30, 30, 30, 390},
                                           ArcCase{400, 420, 40, 60}, ArcCase{0, 360, 0, 360},
                                           ArcCase{350, 10, 350, 370}, ArcCase{-720, -630, 0, 90},
                                           ArcCase{30, 30.0004, 30, 390.0004},
                                           ArcCase{720, 720, 0, 360},
                                           ArcCase{4000000.25, 4000090.25, 40.25, 130.25},
                                           // An arc past a full turn stays one: its length
                                           // and the second pass of a pick need the turn.
                                           ArcCase{10, 400, 10, 400}, ArcCase{0, 720, 0, 720},
                                           ArcCase{10, 8e8, 10, 8e8}));

struct BoundCase {
  double start, end, expectedEnd;
};

class ArcTurns : public ::testing::TestWithParam<BoundCase> {};

// Spans of more than two turns keep the start and shrink the end to start + 360 + the remainder.
// For 10..800 the span is 790, which is 2 turns and 70, so the end becomes 440. The span of
// 10..8e8 also leaves 70 and ends at 440. A span of exactly 720 is kept.
TEST_P(ArcTurns, MoreThanTwoAreBoundedOnlyWhenTheArcIsShown) {
  CurrentElement cur;
  cur.CurCoord = {0, 0, 0, 0, 5, GetParam().start, GetParam().end};
  BoundArcTurns(cur);
  EXPECT_DOUBLE_EQ(cur.CurCoord[5], GetParam().start);
  EXPECT_DOUBLE_EQ(cur.CurCoord[6], GetParam().expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcTurns,
                         ::testing::Values(BoundCase{0, 400, 400}, BoundCase{0, 720, 720},
                                           BoundCase{10, 800, 10 + 360 + 70},
                                           BoundCase{10, 8e8, 10 + 360 + 70},
                                           // Beyond 9e8 the arc is stored hidden, as it is.
                                           BoundCase{0, 1e9, 1e9}));

// Adding 360 to 1e300 gives back 1e300 as a double, so the first call only has to return. The
// second checks that a start of 1e12 lands in [0, 360) with the end above it.
TEST(ArcAnglesExtreme, HugeAnglesFinishQuickly) {
  CurrentElement cur;
  cur.CurCoord[5] = -1e300;
  cur.CurCoord[6] = 1e300;
  NormaliseArcAngles(cur);  // must return; a step of 360 cannot change such numbers
  cur.CurCoord[5] = 1e12;
  cur.CurCoord[6] = -5;
  NormaliseArcAngles(cur);
  EXPECT_GE(cur.CurCoord[5], 0);
  EXPECT_LT(cur.CurCoord[5], 360);
  EXPECT_GT(cur.CurCoord[6], cur.CurCoord[5]);
}

}  // namespace
}  // namespace plenmar
