// Fuzz target: any bytes as the machine-wide registry file, read at start-up to find the
// settings file, and read value by value.
#include "app/startup_settings.h"
#include "fuzz_support.h"
#include "settings/settings_location.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  const std::string dir = fuzz::Scratch();
  std::filesystem::create_directories(dir + "install");
  fuzz::WriteFile(dir + "registry", data, size);
  const Registry registry(dir + "registry");
  std::vector<std::string> lines;
  ReadRegistryValues(registry, RegistryRoot::LocalMachine, kSettingsRegistryKey, lines);
  ReadRegistryValues(registry, RegistryRoot::CurrentUser, kSettingsRegistryKey, lines);
  ReadRegistryValue(registry, "INIFile", kSettingsRegistryKey);
  HeadlessUi ui;
  fuzz::StillClock clock;
  Viewer v(ui, clock);
  InitialiseFromSettings(v, registry, dir + "install", true);
  return 0;
}
