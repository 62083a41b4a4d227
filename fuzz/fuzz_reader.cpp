// Fuzz target: any bytes as a drawing file, read and then redrawn, fitted and zoomed.
#include "fuzz_support.h"
#include "view/drawing_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  // The first byte picks the file's name, since names switch the reader's modes too.
  static const char* const kNames[] = {"part.geo", "part.kvt", "SHAPE.KVT", "noextension"};
  const std::string name = kNames[size > 0 ? data[0] % 4 : 0];
  std::string path = fuzz::Scratch() + name;
  fuzz::WriteFile(path, data, size);
  HeadlessUi ui;
  fuzz::StillClock clock;
  fuzz::CountingSurface surface;
  Viewer v(ui, clock);
  v.user = UserSettings(fuzz::Scratch() + "user/");
  readViewSize(v.view, surface);
  ReadAndDraw(v, surface, path);
  fuzz::Exercise(v, surface);
  return 0;
}
