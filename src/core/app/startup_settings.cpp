// Window-less start-up from the settings stores.
#include "app/startup_settings.h"

#include "app/viewer.h"
#include "platform/atomic_file.h"
#include "platform/numeric_text.h"
#include "platform/paths.h"
#include "settings/settings_location.h"

namespace plenmar {

namespace {

// Half-written files a killed or crashed copy left beside the files the program writes.
void RemoveLeftOvers(const AppPaths& paths, const std::string& settingsFile) {
  // The settings file's folder is cleaned only when its path has a slash; the config,
  // installation, Bitmaps and Metafiles folders are always cleaned.
  const size_t slash = settingsFile.rfind('/');
  if (slash != std::string::npos) RemoveStaleTemporaries(settingsFile.substr(0, slash));
  RemoveStaleTemporaries(ConfigDirectory());
  RemoveStaleTemporaries(paths.InstallDirectory);
  RemoveStaleTemporaries(paths.InstallDirectory + "Bitmaps");
  RemoveStaleTemporaries(paths.InstallDirectory + "Metafiles");
}

}  // namespace

void InitialiseFromSettings(Viewer& v, const Registry& registry,
                            const std::string& installDirectory, bool readOnlySettings) {
  AppPaths& paths = v.paths;
  // The trailing slash matters because later paths are built by plain concatenation, as in
  // InstallDirectory + "Bitmaps".
  paths.InstallDirectory = WithTrailingSlash(installDirectory);
  // In read-only mode nothing is created or deleted on disk: no folders here and no leftovers
  // removed further down.
  if (!readOnlySettings) MakeDirectories(paths.InstallDirectory);

  // The settings file is located from the installation folder as given, before AppPath below can
  // change it, so that file stays where it was found.
  const SettingsLocation loc = LocateSettingsFile(registry, paths.InstallDirectory);
  paths.SettingsFilePath = loc.SettingsFilePath;
  paths.LanguageDirectory = loc.LanguageDirectory;
  const SettingsFile settings(loc.SettingsFilePath);
  UserSettings user(ConfigDirectory());
  user.setReadOnly(readOnlySettings);

  // An absolute "AppPath" names the installation directory.
  const std::string appPath = settings.ReadSetting("Options", "AppPath");
  // A relative AppPath is ignored. An absolute one moves the installation folder for everything
  // after this point: message overrides, leftovers, geometry, temporary files and the Open
  // dialog's folder.
  if (!appPath.empty() && appPath.front() == '/')
    paths.InstallDirectory = WithTrailingSlash(appPath);

  const std::string overrides =
      (paths.LanguageDirectory.empty() ? paths.InstallDirectory : paths.LanguageDirectory) +
      kMessageOverrideFile;
  // The message table has to be filled first, because the geometry error texts, the default
  // geometry name and the axis names below all read from it.
  v.LanguageFileLoaded = SetUpMessageTable(v.Messages, overrides);
  v.GeometryErrorText = FillGeometryErrorText(v.Messages);

  if (!readOnlySettings) RemoveLeftOvers(paths, loc.SettingsFilePath);
  LoadSettings(v, settings, user);

  // The geometry folder comes from the option, or else from the message default; a relative name
  // is put under the installation folder, and the trailing slash is normalised. For example,
  // "Geo/" becomes InstallDirectory + "Geo/".
  std::string geometry = v.options.GeometryDirectory;
  if (geometry.empty()) geometry = v.Messages[MessageId::BurnGeometry];
  // An override file may leave the default name empty.
  if (geometry.empty() || geometry.front() != '/') geometry.insert(0, paths.InstallDirectory);
  if (!geometry.empty() && geometry.back() == '/') geometry.pop_back();
  paths.GeometryDirectory = geometry + "/";
  paths.TempDirectory =
      v.options.TempDirectory.empty() ? paths.InstallDirectory : v.options.TempDirectory;

  // The X and Y names are trimmed message texts and Z is fixed. The planes list starts with an
  // empty pair at index 0, followed by the XY, XZ and ZY pairs.
  v.axes.X = Trim(v.Messages[MessageId::AxisX]);
  v.axes.Y = Trim(v.Messages[MessageId::AxisY]);
  v.axes.Z = "Z";
  v.axes.planes = {std::pair<std::string, std::string>{"", ""},
                   {v.axes.X, v.axes.Y},
                   {v.axes.X, v.axes.Z},
                   {v.axes.Z, v.axes.Y}};
  // The Open dialog starts in the installation folder, then where the last file was chosen.
  v.files.DialogFolder = paths.InstallDirectory;
  v.gate.RestartClock();
}

}  // namespace plenmar
