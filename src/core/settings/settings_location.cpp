// Locating the settings file.
#include "settings/settings_location.h"

#include "platform/helper_maths.h"
#include "platform/paths.h"

namespace plenmar {

SettingsLocation LocateSettingsFile(const Registry& registry, const std::string& installDirectory) {
  SettingsLocation loc;
  const std::string fromRegistry =
      WithTrailingSlash(ReadRegistryValue(registry, "INIFile", kSettingsRegistryKey));
  if (!fromRegistry.empty()) {
    loc.SettingsFilePath = fromRegistry + kSettingsFileName;
  } else if (PBEXIST(WithTrailingSlash(installDirectory) + kSettingsFileName)) {
    loc.SettingsFilePath = WithTrailingSlash(installDirectory) + kSettingsFileName;
  } else {
    // A bare name: the profile functions look in the settings folder, and so does the
    // override file.
    loc.SettingsFilePath = kSettingsFileName;
    loc.LanguageDirectory = ConfigDirectory();
  }
  return loc;
}

}  // namespace plenmar
