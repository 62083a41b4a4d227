// Boxes shown once per pass: repeats of one message are counted, other messages still shown.
#include "platform/repeated_boxes.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"

namespace plenmar {
namespace {

TEST(RepeatedBoxes, ABoxOfTheSameTitleWithAnotherTextIsStillShown) {
  RepeatedBoxes boxes;
  BeginBoxPass(boxes);
  EXPECT_TRUE(FirstBoxOfPass(boxes, "Type Error", "Error Type 11 unknown"));
  EXPECT_FALSE(FirstBoxOfPass(boxes, "Type Error", "Error Type 11 unknown"));
  // A different unknown kind was hidden behind the first before.
  EXPECT_TRUE(FirstBoxOfPass(boxes, "Type Error", "Error Type-3 unknown"));
  EXPECT_FALSE(FirstBoxOfPass(boxes, "Type Error", "Error Type-3 unknown"));
  EXPECT_TRUE(FirstBoxOfPass(boxes, "Zero Length not allowed"));
  HeadlessUi ui;
  EndBoxPass(boxes, "Loaded File [part]", "more", ui);
  EXPECT_EQ(ui.statusCaption, " Loaded File [part]  (1 more: Type Error)  (1 more: Type Error)");
}

TEST(RepeatedBoxes, OutsideAPassEveryBoxIsShown) {
  RepeatedBoxes boxes;
  EXPECT_TRUE(FirstBoxOfPass(boxes, "Type Error", "Error Type 11 unknown"));
  EXPECT_TRUE(FirstBoxOfPass(boxes, "Type Error", "Error Type 11 unknown"));
}

}  // namespace
}  // namespace plenmar
