// A fresh viewer with a recording surface, and a way to put elements into its store.
#pragma once

#include <array>
#include <string>

#include "app/viewer.h"
#include "platform/headless_ui.h"
#include "recording_surface.h"
#include "test_support.h"
#include "view/view_mapping.h"

namespace plenmar::test {

struct DrawingFixture {
  DrawingFixture(int width = 800, int height = 600) : surface(width, height), v(ui, clock) {
    readViewSize(v.view, surface);
  }

  // Stores an element as the reader would and counts its end points.
  int32_t Add(int16_t kind, std::array<double, 7> c, int16_t pen = 0, int16_t layer = 0,
              int16_t tag = 0, double extra = 0, const std::string& text = "") {
    v.cur = CurrentElement{};
    v.cur.CurKind = kind;
    v.cur.CurCoord = c;
    v.cur.CurPen = pen;
    v.cur.CurLayer = layer;
    v.cur.CurChainTag = tag;
    v.cur.CurExtra = extra;
    v.cur.CurText = text;
    ++v.store.ElementCount;
    SaveElement(v.storeContext(), v.store.ElementCount);
    if (kind == kPoint) v.store.EndpointCount += 1;
    if (kind == kLine || kind == kArc || kind == kHand) v.store.EndpointCount += 2;
    return v.store.ElementCount;
  }

  // Plan view, scale s, origin (ox, oy).
  void SetView(float s, double ox, double oy) {
    v.view.window[0].scale = s;
    v.view.window[0].originX = ox;
    v.view.window[0].originY = oy;
  }

  HeadlessUi ui;
  ManualClock clock;
  RecordingSurface surface;
  Viewer v;
};

}  // namespace plenmar::test
