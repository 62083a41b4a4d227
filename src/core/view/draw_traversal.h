// The order and pens in which the redraw takes the stored elements: plain elements, then chain
// and group members in their colours, then dimensions, texts and kind-9 points over them.
#pragma once

#include <cstdint>
#include <functional>

namespace plenmar {

struct CurrentElement;
struct DrawContext;

// Loads each element the redraw draws into `cur` and calls `draw` with its pen code, in the
// redraw's passes; `withHidden` takes hidden layers too. Stops when `draw` returns false, or
// when AbortFlag is set if `heedsAbort`.
void forEachDrawnElement(DrawContext& v, CurrentElement& cur, bool withHidden, bool heedsAbort,
                         const std::function<bool(int32_t record, int penCode)>& draw);

}  // namespace plenmar
