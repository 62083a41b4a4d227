// The redraw's passes over the store.
#include "view/draw_traversal.h"

#include "view/draw_context.h"

namespace plenmar {

namespace {

// A hatch's positive tag is its group number, not a chain.
int16_t ChainTagOf(const CurrentElement& cur) {
  // For other kinds a negative tag marks a group, a positive one a chain.
  return (cur.CurKind == kHatch && cur.CurChainTag > 0) ? int16_t{0} : cur.CurChainTag;
}

}  // namespace

void forEachDrawnElement(DrawContext& v, CurrentElement& cur, bool withHidden, bool heedsAbort,
                         const std::function<bool(int32_t record, int penCode)>& draw) {
  ElementStore& st = v.store;
  const StoreContext into{st, cur, v.layers, v.Messages, v.ui, v.boxes};
  auto stopped = [&] { return heedsAbort && st.AbortFlag; };
  auto hidden = [&] { return !withHidden && LayerHidden(v.layers, cur.CurLayer); };
  bool go = true;
  int32_t firstChain = 0, lastChain = 0, firstNote = 0, lastNote = 0;
  // First pass: kinds below 0, kinds above 4 other than hatches, and hidden layers are skipped.
  // Chain members and annotations only have their record ranges noted, so the later passes scan
  // just those ranges.
  for (int32_t i = ElementStore::kPlaceholders + 1; go && i <= st.ElementCount && !stopped(); ++i) {
    LoadElement(into, i);
    const int kind = cur.CurKind;
    if (kind > 4) {
      if (firstNote == 0) firstNote = i;
      lastNote = i;
    }
    if (kind < 0 || (kind > 4 && kind != kHatch) || hidden()) continue;
    if (ChainTagOf(cur) != 0) {
      if (firstChain == 0) firstChain = i;
      lastChain = i;
      continue;
    }
    // A false result from `draw` ends this pass and keeps the later passes from starting.
    go = draw(i, cur.CurPen);
  }

  // Second pass, over the chain range: a tag between -MaximumChains and 0 (exclusive) takes the
  // group pen, and any other non-zero tag takes the chain pen, keeping the leader offset.
  for (int32_t i = firstChain; go && firstChain > 0 && i <= lastChain && !stopped(); ++i) {
    LoadElement(into, i);
    const int16_t tag = ChainTagOf(cur);
    if (cur.CurKind < 0 || hidden() || tag == 0) continue;
    const int offset = cur.CurPen < kLeaderPenOffset ? 0 : kLeaderPenOffset;
    const bool group = tag < 0 && tag > -v.draw.MaximumChains;
    go = draw(i, (group ? kPenGroup : kPenChain) + offset);
  }

  // Last pass, over the annotation range: untagged elements keep their own pen. Here any negative
  // tag takes the group pen, with no MaximumChains test.
  for (int32_t i = firstNote; go && firstNote > 0 && i <= lastNote && !stopped(); ++i) {
    LoadElement(into, i);
    if (cur.CurKind < 5 || cur.CurKind == kHatch || hidden()) continue;
    const int16_t tag = ChainTagOf(cur);
    const int offset = cur.CurPen < kLeaderPenOffset ? 0 : kLeaderPenOffset;
    go = draw(i, tag < 0 ? kPenGroup + offset : (tag == 0 ? cur.CurPen : kPenChain + offset));
  }
}

}  // namespace plenmar
