// One stored element: a fixed-size record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plenmar {

// The six coordinates, numbered 1 to 6 as the current element's. Slot 0 is not stored: a
// million records are 8 MB smaller for it.
struct RecordCoords {
  std::array<double, 6> stored{};
  double& operator[](size_t i) { return stored[i - 1]; }
  const double& operator[](size_t i) const { return stored[i - 1]; }
  // As the current element holds them, slot 0 being 0.
  operator std::array<double, 7>() const {
    return {0, stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]};
  }
};

// A fixed-size record. Extra is either the number or, for texts, the text kept in the
// store's text list under the record's slot (a slot, once given, stays the record's).
struct ElementRecord {
  int16_t KindLayer = 0;
  int16_t ChainTag = 0;
  int16_t Pen = 0;
  bool ExtraIsText = false;
  int32_t TextSlot = -1;
  RecordCoords Coord{};
  double Extra = 0;
};

// The store keeps a million of these in about 70 MB.
static_assert(sizeof(ElementRecord) <= 72);

}  // namespace plenmar
