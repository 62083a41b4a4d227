// What a click of Analyse or Distance picked: a point to snap to, the drawing origin, or the
// nearest line, band line, arc or text under the pointer, with the end nearer the pointer.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;
struct ElementStore;

struct PickPoint {
  double x = 0, y = 0, z = 0;
};

struct PickResult {
  int32_t PickedElement = -1;  // -1 nothing; ElementCount + 1 the drawing origin
  PickPoint PickFirst;         // the snapped point, or the end nearer the pointer
  PickPoint PickSecond;        // the other end; PickFirst again for points and the origin
};

// A point element, then (Distance only) the origin or an end point of a line, arc or band.
void SnapSearch(DrawContext& v, PickResult& pick, Surface& s);
// The nearest visible line, band line, arc or text within the aperture.
void ElementSearch(DrawContext& v, PickResult& pick, Surface& s);
// The two searches as a click needs them. Leaves the picked element loaded.
void PickSearch(DrawContext& v, PickResult& pick, Surface& s);

// Whether a pick found an element of the store (not nothing, not the origin).
bool PickedARecord(const ElementStore& store, const PickResult& pick);
// The kind of the picked record as stored; -1 for nothing and the origin.
int16_t PickedKind(const ElementStore& store, const PickResult& pick);

}  // namespace plenmar
