// The settings file and the per-user store.
#include "settings/settings.h"

#include "platform/paths.h"

namespace plenmar {

namespace {
// The profile read's buffer holds 255 characters with its terminating zero.
constexpr size_t kProfileValueMax = 254;
}  // namespace

// An empty path leaves file_ without a path, which makes every read empty and every write fail.
SettingsFile::SettingsFile(const std::string& path)
    : file_(path.empty() ? std::string() : ResolveProfilePath(path)) {}

std::string SettingsFile::ReadSetting(const std::string& section, const std::string& key) const {
  if (file_.path().empty()) return {};
  // kProfileValueMax is passed as the read's limit; a missing key gives an empty string.
  return file_.Read(section, key, kProfileValueMax).value_or("");
}

bool SettingsFile::WriteSetting(const std::string& section, const std::string& key,
                                const std::string& value) const {
  if (file_.path().empty()) return false;
  return file_.Write(section, key, value);
}

// The trailing slash lets the store's file be directory_ + app + ".ini", e.g. app "Viewer" gives
// "<directory>/Viewer.ini".
UserSettings::UserSettings(std::string directory)
    : directory_(WithTrailingSlash(std::move(directory))) {}

std::string UserSettings::Read(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& defaultValue) const {
  // No directory means no store: the caller's default comes back.
  if (directory_.empty()) return defaultValue;
  return ProfileFile(directory_ + app + ".ini").Read(section, key).value_or(defaultValue);
}

bool UserSettings::Write(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) const {
  // Read-only and directoryless stores refuse before anything is created; otherwise the folder is
  // made first, its result unchecked, so the first write into a new folder can succeed.
  if (directory_.empty() || readOnly_) return false;
  MakeDirectories(directory_);
  return ProfileFile(directory_ + app + ".ini").Write(section, key, value);
}

bool UserSettings::WriteAll(const std::string& app, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& entries) const {
  if (directory_.empty() || readOnly_) return false;
  MakeDirectories(directory_);
  return ProfileFile(directory_ + app + ".ini").WriteAll(section, entries);
}

}  // namespace plenmar
