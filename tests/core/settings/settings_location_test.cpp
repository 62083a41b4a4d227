// Tests of where the settings file is looked for.
#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace plenmar {
namespace {

// The registry file's INIFile value names a shared folder, which wins even though the installation
// folder has its own file; the file name is appended after a slash.
TEST(SettingsLocation, RegistryFolderComesFirst) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"),
                  "[Software\\Plenmar\\Ostrelund]\nINIFile=" + dir.path("shared") + "\n");
  test::WriteFile(dir.path("Plenmar Draft.INI"), "[Options]\n");
  const SettingsLocation loc = LocateSettingsFile(Registry(dir.path("registry")), dir.path());
  EXPECT_EQ(loc.SettingsFilePath, dir.path("shared") + "/Plenmar Draft.INI");
  EXPECT_EQ(loc.LanguageDirectory, "");
}

// The registry file path does not exist, so the installation folder's file is used.
TEST(SettingsLocation, ThenTheInstallationFolderWhenTheFileIsThere) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("Plenmar Draft.INI"), "[Options]\n");
  const SettingsLocation loc = LocateSettingsFile(Registry(dir.path("none")), dir.path());
  EXPECT_EQ(loc.SettingsFilePath, dir.path("Plenmar Draft.INI"));
  EXPECT_EQ(loc.LanguageDirectory, "");
}

// With neither found, only the bare file name is returned, and a language directory ending in a
// slash is set instead.
TEST(SettingsLocation, ElseTheBareNameAndTheSettingsFolderForTranslations) {
  test::ScratchDir dir;
  const SettingsLocation loc = LocateSettingsFile(Registry(dir.path("none")), dir.path());
  EXPECT_EQ(loc.SettingsFilePath, "Plenmar Draft.INI");
  EXPECT_FALSE(loc.LanguageDirectory.empty());
  EXPECT_EQ(loc.LanguageDirectory.back(), '/');
}

}  // namespace
}  // namespace plenmar
