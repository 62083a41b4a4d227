// Fuzz target: any bytes as the message override file, then start-up and a drawing whose
// messages and captions come from the table.
#include "app/startup_settings.h"
#include "fuzz_support.h"
#include "view/drawing_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  const std::string dir = fuzz::Scratch();
  std::filesystem::create_directories(dir + "install");
  fuzz::WriteFile(dir + "install/Plenmar.rc", data, size);
  fuzz::WriteFile(dir + "install/Plenmar Draft.INI", "");
  fuzz::WriteFile(dir + "registry", "");
  fuzz::WriteFile(dir + "every.geo", fuzz::kEveryKind);
  HeadlessUi ui;
  fuzz::StillClock clock;
  fuzz::CountingSurface surface;
  Viewer v(ui, clock);
  InitialiseFromSettings(v, Registry(dir + "registry"), dir + "install", true);
  readViewSize(v.view, surface);
  std::string path = dir + "every.geo";
  ReadAndDraw(v, surface, path);
  std::string missing = dir + "missing.geo";
  ReadAndDraw(v, surface, missing);
  fuzz::Exercise(v, surface);
  return 0;
}
