// Typed numbers and their error report.
#include "model/number_entry.h"

namespace plenmar {

double EvaluateNumber(const NumberEntryContext& ctx, std::string& text) {
  int16_t error = 0;
  const double value = PBRVAL(text, ctx.named, error);
  // Only a positive error code is reported; the value is returned whatever the code.
  if (error > 0) ReportNumberError(ctx);
  return value;
}

// The status line is cleared while the box is up and shown again only after any pending pick has
// ended.
void ReportNumberError(const NumberEntryContext& ctx) {
  ClearStatusLine(ctx.ui);
  ErrorBeep(ctx.status, ctx.ui);
  constexpr int kTextBoxStructure = 16;
  ctx.ui.ShowMessage(ctx.errors(kTextBoxStructure), ctx.messages[MessageId::GeometryError],
                     MessageIcon::Exclamation, MessageButtons::Ok);
  if (ctx.endPendingPick) ctx.endPendingPick();
  ShowStatus(ctx.status, ctx.ui);
}

}  // namespace plenmar
