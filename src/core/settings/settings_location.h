// Where the installation's settings file is: the registry's folder, the installation folder,
// or a bare name in the settings folder.
#pragma once

#include <string>

#include "platform/registry.h"

namespace plenmar {

inline constexpr const char* kSettingsFileName = "Plenmar Draft.INI";
inline constexpr const char* kSettingsRegistryKey = "Software\\Plenmar\\Ostrelund";

struct SettingsLocation {
  std::string SettingsFilePath;
  std::string LanguageDirectory;  // where the override file is looked for; empty: current folder
};

SettingsLocation LocateSettingsFile(const Registry& registry, const std::string& installDirectory);

}  // namespace plenmar
