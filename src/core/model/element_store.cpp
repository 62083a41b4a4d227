// Saving and loading elements through the current element.
#include "model/element_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/helper_maths.h"
#include "platform/numeric_text.h"

namespace plenmar {

namespace {

const char* const kSubscriptError = "Subscript out of range";
const char* const kOverflowError = "Overflow";

// The address test tells the caller's own ElementCount from a copy; only that, and only above the
// placeholders, is stepped back.
void SaveFailed(StoreContext& ctx, int32_t& index, const char* what) {
  ctx.ui.ShowMessage(what, ctx.messages[MessageId::SaveElementError], MessageIcon::Information,
                     MessageButtons::Ok);
  ctx.store.AbortFlag = true;
  // Leave no half-written record counted as an element.
  if (&index == &ctx.store.ElementCount && index > ElementStore::kPlaceholders) --index;
}

// Equal to 4 places: 1.00001 and 1.0 differ by 0.00001, which rounds to 0, so they count as equal.
bool ZeroLength(double a, double b) {
  return PBROUND(a - b, 4) == 0.0;
}

double ReduceAngle(double a) {
  // Far from the circle a step of 360 no longer changes the number; reduce in one go.
  return std::fabs(a) > 3.6e6 ? std::fmod(a, 360.0) : a;
}

}  // namespace

// The layer takes the kind's sign so both survive truncating division: kind -18 with layer 3 packs
// to -9219, which unpacks to kind -18 and layer 3. Layers must stay below 512.
int32_t PackKindLayer(int kind, int layer) {
  const int s = kind < 0 ? -1 : 1;
  return kind * 512 + s * std::abs(layer);
}

int16_t UnpackKind(int16_t kindLayer) {
  return static_cast<int16_t>(kindLayer / 512);
}

int16_t UnpackLayer(int16_t kindLayer) {
  return static_cast<int16_t>(std::abs(kindLayer % 512));
}

void ShowZeroLengthError(const MessageTable& messages, Ui& ui, RepeatedBoxes& boxes) {
  if (!FirstBoxOfPass(boxes, messages[MessageId::ZeroLength])) return;
  ui.SetStatusCaption("");
  ui.Beep(0);
  ui.ShowMessage(messages[MessageId::ZeroLength], messages[MessageId::GeometryError],
                 MessageIcon::Information, MessageButtons::Ok);
}

void SaveElement(StoreContext ctx, int32_t& index) {
  ElementStore& st = ctx.store;
  CurrentElement& cur = ctx.cur;
  const auto& c = cur.CurCoord;

  // A line whose two ends agree to 4 places in all three pairs of coordinates is refused above the
  // placeholders: the count steps back and the record is untouched.
  if (cur.CurKind == kLine && st.ElementCount > ElementStore::kPlaceholders &&
      ZeroLength(c[1], c[4]) && ZeroLength(c[2], c[5]) && ZeroLength(c[3], c[6])) {
    --st.ElementCount;
    ShowZeroLengthError(ctx.messages, ctx.ui, ctx.boxes);
    return;
  }

  // One step of 100: at capacity 8202, index 8203 grows it to 8302, but an index over 100 past
  // capacity fails the test below.
  if (index > st.ElementCapacity) {
    if (index > st.AbsoluteMaxElements) {
      index = st.ElementCapacity;
      ctx.ui.ShowMessage(ctx.messages[MessageId::MaximumElementsExceeded],
                         ctx.messages[MessageId::CreateError], MessageIcon::Critical,
                         MessageButtons::Ok);
      st.AbortFlag = true;
      st.LimitReached = true;
      return;
    }
    st.ElementCapacity += ElementStore::kGrowth;
    st.records.resize(static_cast<size_t>(st.ElementCapacity) + 1);
  }
  if (index < 1 || index > st.ElementCapacity) {
    SaveFailed(ctx, index, kSubscriptError);
    return;
  }
  ElementRecord& rec = st.records[static_cast<size_t>(index)];

  // Coordinates go in rounded to 14 places; at the first one beyond kCoordinateLimit the kind is
  // negated or made kHiddenPoint and the loop stops there.
  for (int i = 1; i <= 6; ++i) {
    if (std::fabs(c[static_cast<size_t>(i)]) > kCoordinateLimit) {
      // A point cannot be hidden by its sign; it gets a hidden kind of its own.
      cur.CurKind = cur.CurKind == kPoint ? static_cast<int16_t>(kHiddenPoint)
                                          : static_cast<int16_t>(-std::abs(cur.CurKind));
      break;
    }
    rec.Coord[static_cast<size_t>(i)] = PBROUND(c[static_cast<size_t>(i)], 14);
  }

  // Hand strokes compare only coordinates 1 and 2 with 4 and 5, after the coordinates were
  // written; a hidden one, its kind already negated, is not refused.
  if (cur.CurKind == kHand && ZeroLength(c[1], c[4]) && ZeroLength(c[2], c[5])) {
    --st.ElementCount;
    ShowZeroLengthError(ctx.messages, ctx.ui, ctx.boxes);
    return;
  }

  // A zero in coordinate 4 turns an arc into kZeroRadiusArc, a negative kind, so it is not drawn.
  if (cur.CurKind == kArc && c[4] == 0.0) cur.CurKind = kZeroRadiusArc;

  const int32_t packed = PackKindLayer(cur.CurKind, cur.CurLayer);
  if (packed < INT16_MIN || packed > INT16_MAX) {
    SaveFailed(ctx, index, kOverflowError);
    return;
  }
  rec.KindLayer = static_cast<int16_t>(packed);
  // Only layers 0..10 have flags; a text may carry any layer and is stored all the same.
  if (index > ElementStore::kPlaceholders && cur.CurLayer >= 0 &&
      cur.CurLayer <= LayerTable::kAlwaysLayer)
    ctx.layers.LayerUsed[static_cast<size_t>(cur.CurLayer)] = true;

  rec.ChainTag = cur.CurChainTag;
  rec.Pen = cur.CurPen;

  if (cur.CurKind == kText || cur.CurKind == kHiddenText) {
    // A text record gets a slot once and keeps it; saving it again overwrites that slot's text
    // instead of adding another.
    if (rec.TextSlot < 0) {
      rec.TextSlot = static_cast<int32_t>(st.texts.size());
      st.texts.emplace_back();
    }
    st.texts[static_cast<size_t>(rec.TextSlot)] = cur.CurText;
    rec.ExtraIsText = true;
    rec.Extra = 0;
  } else {
    rec.ExtraIsText = false;
    // Outside the taper pen only values at or below kStyleDotted survive: Extra 5 on pen 1 becomes
    // 0, on pen 23 stays 5 and loads as CurTaper.
    if (cur.CurExtra > kStyleDotted && cur.CurPen != kTaperPen) cur.CurExtra = 0;
    rec.Extra = cur.CurExtra;
  }
}

void LoadElement(StoreContext ctx, const int32_t& index) {
  ElementStore& st = ctx.store;
  CurrentElement& cur = ctx.cur;
  if (index < 1 || index > st.ElementCapacity) {
    ctx.ui.ShowMessage(kSubscriptError, ctx.messages[MessageId::LoadElementError],
                       MessageIcon::Information, MessageButtons::Ok);
    st.AbortFlag = true;
    return;
  }
  const ElementRecord& rec = st.records[static_cast<size_t>(index)];
  cur.CurKind = UnpackKind(rec.KindLayer);
  // For a hidden record above the placeholders the rest of the current element keeps what the
  // previous load left in it.
  if (cur.CurKind < 0 && index > ElementStore::kPlaceholders) return;

  cur.CurCoord = rec.Coord;
  cur.CurLayer = UnpackLayer(rec.KindLayer);
  cur.CurChainTag = rec.ChainTag;
  cur.CurPen = rec.Pen;
  if (cur.CurKind == kText || cur.CurKind == kHiddenText) {
    cur.CurText = rec.ExtraIsText ? RecordText(st, rec) : FormatDouble(rec.Extra);
    cur.CurExtra = 0;
  } else {
    cur.CurExtra = rec.ExtraIsText ? 0.0 : rec.Extra;
  }
  if (cur.CurPen == kTaperPen) cur.CurTaper = cur.CurExtra;
}

void NormaliseArcAngles(CurrentElement& cur) {
  double& s = cur.CurCoord[5];
  double& e = cur.CurCoord[6];
  // Far negative angles are reduced first so the loop stays short: -7200090 reduces to -90, and
  // the loop makes it 270.
  if (e < 0) e = ReduceAngle(e);
  while (e < 0) e += 360;
  if (s < 0) s = ReduceAngle(s);
  while (s < 0) s += 360;
  if (e < s && s - e > 3.6e6) e = s + std::fmod(e - s, 360.0);
  while (e < s) e += 360;
  // Equal angles mean a full circle: start 30 and end 30 become 30 and 390.
  if (PBROUND(e, 3) == PBROUND(s, 3)) e += 360;
  if (s > 3.6e6 && e > 3.6e6) {
    const double turns = std::floor(std::min(s, e) / 360.0) * 360.0;
    s -= turns;
    e -= turns;
  }
  // Both angles move down a turn at a time, keeping the span: start 370, end 380 become 10 and 20.
  while (PBROUND(s, 3) >= 360 && PBROUND(e, 3) >= 360) {
    s -= 360;
    e -= 360;
  }
}

void BoundArcTurns(CurrentElement& cur) {
  const auto& c = cur.CurCoord;
  for (size_t i = 1; i <= 6; ++i)
    if (std::fabs(c[i]) > kCoordinateLimit) return;  // stored hidden: nothing is drawn
  double& s = cur.CurCoord[5];
  double& e = cur.CurCoord[6];
  // Start 0 and end 1000 span more than 720, so the end becomes 0 + 360 + 280 = 640.
  if (e - s > 720) e = s + 360 + std::fmod(e - s, 360.0);
}

const std::string& RecordText(const ElementStore& store, const ElementRecord& record) {
  static const std::string kNone;
  if (!record.ExtraIsText || record.TextSlot < 0 ||
      static_cast<size_t>(record.TextSlot) >= store.texts.size())
    return kNone;
  return store.texts[static_cast<size_t>(record.TextSlot)];
}

void InitialiseElementStore(StoreContext ctx, int32_t absoluteMaxElements) {
  ctx.layers.LayerUsed[LayerTable::kAlwaysLayer] = true;
  ctx.layers.LayerVisible[LayerTable::kAlwaysLayer] = true;
  ElementStore& st = ctx.store;
  st.ElementCount = ElementStore::kPlaceholders;
  st.ElementCapacity = ElementStore::kInitialCapacity;
  st.records.assign(static_cast<size_t>(st.ElementCapacity) + 1);
  st.texts.clear();
  st.AbsoluteMaxElements = absoluteMaxElements;
  ctx.cur = CurrentElement{};
  // The placeholders pack as kind -1 into records 1 to 10; at those indices no layer flag is set
  // and the zero-length checks do not apply.
  ctx.cur.CurKind = kPlaceholder;
  for (int32_t i = 1; i <= ElementStore::kPlaceholders; ++i) {
    int32_t index = i;
    SaveElement(ctx, index);
  }
}

void ResetElementStore(ElementStore& store) {
  // The texts list is not cleared here; a record saved again as text reuses the slot it already
  // holds.
  store.ElementCount = ElementStore::kPlaceholders;
  store.PointCount = store.LineCount = store.ArcCount = 0;
  store.HatchCount = store.AnnotationCount = store.EndpointCount = 0;
}

}  // namespace plenmar
