// Tests of an export as the window runs it: the bar, Escape and what is said of the result.
#include "output/export_run.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace plenmar {
namespace {

// Progress is a share from 0 to 1 shown on a bar of 1000 steps, so 0.25 shows as 250. The gate
// reports export work only while the callback runs, and the bar is hidden once it returns.
TEST(ExportRun, TheBarFollowsTheShareAndIsHiddenAfter) {
  test::DrawingFixture f;
  bool exporting = false;
  const ExportResult r = runExport(f.v, [&](const ExportOptions& o) {
    exporting = f.v.gate.Doing(WorkKind::Export);
    o.progress(0.25);
    EXPECT_TRUE(f.ui.progress.visible);
    EXPECT_EQ(f.ui.progress.value, 250);
    EXPECT_EQ(f.ui.progress.maximum, 1000);
    ExportResult written;
    written.outcome = ExportOutcome::Written;
    return written;
  });
  EXPECT_TRUE(exporting) << "the gate knows the export's work";
  EXPECT_EQ(r.outcome, ExportOutcome::Written);
  EXPECT_FALSE(f.ui.progress.visible);
}

// A flag left set from before is cleared before the callback. Cancel then runs an event turn, in
// which the hook sets the flag as Escape would, and reports that flag. The flag is cleared again
// after the run.
TEST(ExportRun, EscapeInATurnCancelsAndTheFlagIsClearedAfter) {
  test::DrawingFixture f;
  f.v.store.AbortFlag = true;  // left from before: not this export's
  bool first = true, second = true;
  f.ui.onProcessEvents = [&] { f.v.store.AbortFlag = true; };
  runExport(f.v, [&](const ExportOptions& o) {
    first = static_cast<bool>(f.v.store.AbortFlag);
    second = o.cancel();
    return ExportResult{};
  });
  EXPECT_FALSE(first) << "cleared before the run";
  EXPECT_TRUE(second) << "Escape, run in the turn, set it";
  EXPECT_FALSE(static_cast<bool>(f.v.store.AbortFlag));
}

// The caption carries a leading space that the status text does not. Neither a written nor a
// cancelled export opens a message box.
TEST(ExportRun, TheStatusLineNamesTheOutcome) {
  test::DrawingFixture f;
  ExportResult r;
  r.outcome = ExportOutcome::Written;
  reportExport(f.v, r, "/a/plan.dxf");
  EXPECT_EQ(f.v.status.StatusText, "Exported /a/plan.dxf");
  EXPECT_EQ(f.ui.statusCaption, " Exported /a/plan.dxf");
  r.nothingVisible = true;
  reportExport(f.v, r, "/a/plan.dxf");
  EXPECT_EQ(f.v.status.StatusText, "Exported /a/plan.dxf: no element in it is on a shown layer");
  r.outcome = ExportOutcome::Cancelled;
  reportExport(f.v, r, "/a/plan.dxf");
  EXPECT_EQ(f.v.status.StatusText, "Export cancelled: /a/plan.dxf was not written");
  EXPECT_TRUE(f.ui.messages.empty());
}

// With no error text, the box says it could not write the path. Once an error is set, the box
// shows that text as it stands. Both boxes have the title "Export".
TEST(ExportRun, AFailureIsAlsoToldInABox) {
  test::DrawingFixture f;
  ExportResult r;
  r.outcome = ExportOutcome::Failed;
  reportExport(f.v, r, "/a/plan.svg");
  EXPECT_EQ(f.v.status.StatusText, "Could not export /a/plan.svg");
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Could not write /a/plan.svg.");
  EXPECT_EQ(f.ui.messages[0].title, "Export");
  r.error = "cannot write /a/plan.svg: disk full";
  r.reason = "disk full";
  reportExport(f.v, r, "/a/plan.svg");
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[1].text, "cannot write /a/plan.svg: disk full");
}

}  // namespace
}  // namespace plenmar
