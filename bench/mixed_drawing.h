// A generated drawing of mixed elements that fills the store to its default limit.
#pragma once

#include <string>

#include "app/viewer.h"

namespace plenmar::bench {

inline constexpr int32_t kLastRecord = 65502;

// The current element for element n: lines, arcs, circles, points, texts, dimensions, band
// lines and hatches, laid out on a grid of 250 columns, 4 units apart.
inline void MakeElement(CurrentElement& cur, int n) {
  const double x = (n % 250) * 4.0, y = (n / 250) * 4.0;
  cur = CurrentElement{};
  cur.CurLayer = static_cast<int16_t>(n % 10);
  cur.CurPen = static_cast<int16_t>(n % 15 + 1);
  switch (n % 8) {
    case 0:
      cur.CurKind = kLine;
      cur.CurCoord = {0, x, y, 0, x + 3.5, y + 1.25, 0};
      break;
    case 1:
      cur.CurKind = kArc;
      cur.CurCoord = {0, x, y, 0, 1.5, 30, 300};
      break;
    case 2:
      cur.CurKind = kArc;
      cur.CurCoord = {0, x, y, 0, 1.2, 0, 360};
      break;
    case 3:
      cur.CurKind = kPoint;
      cur.CurCoord = {0, x, y, 1, 0, 0, 0};
      break;
    case 4:
      cur.CurKind = kText;
      cur.CurCoord = {0, x, y, 1.5, 0, 0, 0};
      cur.CurText = "P" + std::to_string(n % 1000);
      break;
    case 5:
      cur.CurKind = kDimension;
      cur.CurCoord = {0, x, y, x + 3, y, x + 1.5, y + 1.5};
      break;
    case 6:
      cur.CurKind = kHatch;
      cur.CurCoord = {0, x, y, 0, x + 2, y + 2, 0};
      break;
    default:
      cur.CurKind = kLine;
      cur.CurCoord = {0, x, y, 0, x, y + 3, 0};
      break;
  }
}

// Fills the viewer's store as the reader would, with the statistics the fit needs.
inline void FillStore(Viewer& v) {
  ResetElementStore(v.store);
  for (int n = 11; n <= kLastRecord; ++n) {
    MakeElement(v.cur, n);
    ++v.store.ElementCount;
    SaveElement(v.storeContext(), v.store.ElementCount);
    v.store.EndpointCount += 2;
  }
}

}  // namespace plenmar::bench
