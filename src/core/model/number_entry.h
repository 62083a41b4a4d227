// Numbers typed into dialog text boxes: read with the expression reader, with the
// "Text box structure incorrect!" report when the text is not a number.
#pragma once

#include <functional>
#include <string>

#include "platform/helper_maths.h"
#include "platform/ui.h"
#include "text/geometry_errors.h"
#include "text/message_table.h"
#include "text/status_line.h"

namespace plenmar {

struct NumberEntryContext {
  Ui& ui;
  StatusLine& status;
  const MessageTable& messages;
  const GeometryErrorTexts& errors;
  const NamedNumbers& named;
  // Ends a pending pick and takes the highlight off its elements; empty when the
  // interaction layer has nothing pending.
  std::function<void()> endPendingPick;
};

// Reads `text` (left as the reader leaves it: without blanks). On a text that is not a
// number, reports it; the value read is returned either way.
double EvaluateNumber(const NumberEntryContext& ctx, std::string& text);

void ReportNumberError(const NumberEntryContext& ctx);

}  // namespace plenmar
