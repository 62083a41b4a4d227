// One stored element: a fixed-size record.
#pragma once

#include <array>
#include <cstdint>

namespace plenmar {

// A fixed-size record. Extra is either the number or, for texts, the text kept in the
// store's text list under the record's slot (a slot, once given, stays the record's).
struct ElementRecord {
  int16_t KindLayer = 0;
  int16_t ChainTag = 0;
  int16_t Pen = 0;
  bool ExtraIsText = false;
  int32_t TextSlot = -1;
  std::array<double, 7> Coord{};  // slot 0 unused
  double Extra = 0;
};

}  // namespace plenmar
