// What the benchmarks share: a viewer on an 800 x 600 window image, with a clock that never
// moves so that no event processing interferes, and a Qt main for the font machinery.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "app/viewer.h"
#include "image_surface.h"
#include "platform/headless_ui.h"
#include "platform/ui.h"
#include "view/view_mapping.h"

namespace plenmar::bench {

class StillClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 0; }
};

struct ViewerOnImage {
  HeadlessUi ui;
  StillClock clock;
  Viewer v{ui, clock};
  ImageSurface surface{800, 600};
  ViewerOnImage() { readViewSize(v.view, surface); }
};

// Runs the registered benchmarks with an off-screen GUI application.
inline int RunWithQt(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace plenmar::bench
