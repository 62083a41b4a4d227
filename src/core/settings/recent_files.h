// The recent-files list of the File menu: up to four drawings, newest first, kept in the
// settings file and shared by everyone using the installation.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "settings/settings.h"

namespace plenmar {

inline constexpr char kRecentSeparator = '`';

struct RecentFiles {
  std::array<std::string, 4> caption;  // the menu items' captions
  std::array<bool, 4> visible{};       // filled by the last load
  bool separatorVisible = false;
};

// What choosing an entry leads to.
struct RecentChoice {
  std::string path;  // the file to open without the dialog; empty: show the Open dialog
  bool removed = false;
};

// Fills the menu from the stored list (nothing when the option is off or the list empty).
void LoadRecentFiles(RecentFiles& recent, const SettingsFile& settings, bool enabled);

// Puts the opened file at the head of the list, unless it is listed already.
void AddRecentFile(RecentFiles& recent, const SettingsFile& settings, bool enabled,
                   const std::string& path, const std::string& geometryDirectory);

// Choosing item i: the file to open, or, when it has gone, the list without it and the
// Open dialog.
RecentChoice OpenRecent(RecentFiles& recent, const SettingsFile& settings, bool enabled, int index,
                        const std::string& geometryDirectory);

}  // namespace plenmar
