// The two settings stores: the per-installation settings file and the per-user store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/profile_file.h"

namespace plenmar {

// The installation's settings file, shared with the maker's other programs.
class SettingsFile {
 public:
  SettingsFile() : file_("") {}
  // A path without a folder is looked up in the settings folder.
  explicit SettingsFile(const std::string& path);

  const std::string& path() const { return file_.path(); }

  // At most 254 characters; empty when the key or the file is missing.
  std::string ReadSetting(const std::string& section, const std::string& key) const;
  bool WriteSetting(const std::string& section, const std::string& key,
                    const std::string& value) const;

 private:
  ProfileFile file_;
};

// The per-user store: one file per application, "<application>.ini", in its folder.
class UserSettings {
 public:
  // No store: reads give their defaults and writes fail.
  UserSettings() = default;
  // The folder of the store; made on the first write.
  explicit UserSettings(std::string directory);

  const std::string& directory() const { return directory_; }
  // A read-only store answers reads and refuses every write (the command-line modes).
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultValue = "") const;
  bool Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) const;
  // Several keys of one section written at once (the store's file is replaced once).
  bool WriteAll(const std::string& app, const std::string& section,
                const std::vector<std::pair<std::string, std::string>>& entries) const;

 private:
  std::string directory_;
  bool readOnly_ = false;
};

}  // namespace plenmar
