// The first and the next picks of Distance.
#include "interact/distance.h"

#include <cmath>

#include "interact/analysis.h"
#include "interact/pick_context.h"
#include "interact/pick_search.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "text/number_format.h"
#include "text/status_line.h"
#include "view/primitives.h"
#include "view/redraw.h"

namespace plenmar {

namespace {

// Nothing found, or an element the measure cannot start or end at (a text).
bool Refused(DrawContext& v, const PickResult& pick) {
  // A pick that finds nothing is refused, and so is a found record of a kind outside point to
  // hand. A pick that is not a record passes.
  const int32_t n = pick.PickedElement;
  const int16_t kind = PickedKind(v.store, pick);
  if (n == -1 || (PickedARecord(v.store, pick) && (kind < kPoint || kind > kHand))) {
    ErrorBeep(v.status, v.ui);
    return true;
  }
  return false;
}

}  // namespace

void firstDistancePick(PickContext c, Surface& s) {
  DrawContext& v = c.draw;
  if (Refused(v, c.pick)) return;
  // When the pick is not a record, 0 is stored, so nothing is highlighted.
  v.draw.HighlightA = PickedARecord(v.store, c.pick) ? c.pick.PickedElement : 0;
  s.SetDrawMode(kNotXorPen);
  if (v.draw.HighlightA > 0) {
    // Drawn now, so that the cancel's second drawing takes it away.
    LoadElement(v.storeContext(), v.draw.HighlightA);
    drawHighlighted(v, s);
  }
  ReportState& r = c.report;
  // The start is the first picked position. Its mark is drawn with the not-xor pen so a cancel can
  // erase it.
  r.MeasureFrom = c.pick.PickFirst;
  markPoint(v, s, r.MeasureFrom.x, r.MeasureFrom.y, r.MeasureFrom.z, kPenHighlight);
  s.Refresh();
  v.status.StatusText = v.Messages[MessageId::PickDistanceSecond];
  ShowStatus(v.status, v.ui);
  // Step 2 sends the next click to nextDistancePick.
  v.picking.step = 2;
}

void nextDistancePick(PickContext c, Surface& s) {
  DrawContext& v = c.draw;
  if (Refused(v, c.pick)) return;
  ReportState& r = c.report;
  r.MeasureTo = c.pick.PickFirst;
  s.SetDrawMode(kNotXorPen);
  markPoint(v, s, r.MeasureTo.x, r.MeasureTo.y, r.MeasureTo.z, kPenHighlight);
  s.Refresh();
  const double dx = r.MeasureTo.x - r.MeasureFrom.x, dy = r.MeasureTo.y - r.MeasureFrom.y,
               dz = r.MeasureTo.z - r.MeasureFrom.z;
  // The distance also takes in dz, while the angle uses only the plan offsets.
  const double distance = PBRAD(PBRAD(dx, dy), dz);
  const double angle = ReportAngle(dx, dy);
  NamedNumbers& a = v.AnalyseValues;
  // Slots 1 to 5 hold the distance, the angle and the absolute offsets. Only dz never reaches the
  // report lines.
  a[1] = distance, a[2] = angle, a[3] = std::fabs(dx), a[4] = std::fabs(dy), a[5] = std::fabs(dz);
  const MessageTable& m = v.Messages;
  r.ReportLine2 = m[MessageId::ReportDistance] + FormatReportNumber(distance) + "  " +
                  m[MessageId::ReportAngle] + FormatReportNumber(angle);
  r.ReportLine3 = "  " + Trim(m[MessageId::AxisX]) + m[MessageId::ReportLen] +
                  FormatReportNumber(std::fabs(dx)) + "   " + Trim(m[MessageId::AxisY]) +
                  "Len:" + FormatReportNumber(std::fabs(dy));
  r.ReportLine1.clear();
  // Each end becomes the next start. For example, picks A, B, C report AB and then BC.
  r.MeasureFrom = r.MeasureTo;
  ShowReport(c);
  // The report's event turn may have run an Escape: a cancelled command stays cancelled.
  if (v.picking.command != PickCommand::Distance) return;
  v.status.StatusText = m[MessageId::PickDistanceNext];
  ShowStatus(v.status, v.ui);
  // Step 2 stays, so every further click measures on from the last point.
  v.picking.step = 2;
}

}  // namespace plenmar
