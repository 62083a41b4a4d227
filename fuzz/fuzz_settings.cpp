// Fuzz target: any bytes as the settings file and the per-user store, then a drawing of every
// kind read and redrawn under them.
#include "app/startup_settings.h"
#include "fuzz_support.h"
#include "view/drawing_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  const std::string dir = fuzz::Scratch();
  // Before the first zero byte: the settings file; after it: the per-user store.
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t zero = input.find('\0');
  std::filesystem::create_directories(dir + "install");
  std::filesystem::create_directories(dir + "config/plenmar");
  fuzz::WriteFile(dir + "install/Plenmar Draft.INI", input.substr(0, zero));
  fuzz::WriteFile(dir + "config/plenmar/Plenmar.ini",
                  zero == std::string::npos ? std::string() : input.substr(zero + 1));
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
  fuzz::Exercise(v, surface);
  return 0;
}
