// Loading, adding to and choosing from the recent-files list.
#include "settings/recent_files.h"

#include "platform/helper_maths.h"
#include "platform/numeric_text.h"

namespace plenmar {

namespace {

// An empty prefix never matches, so an empty geometry directory leaves the path whole.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  return !prefix.empty() && s.size() >= prefix.size() &&
         EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Absolute on this platform: a path from the root.
bool IsAbsolute(const std::string& name) {
  return !name.empty() && name.front() == '/';
}

// Writes the list and reloads it, so the menu shows what the settings file holds; the write's
// result is not checked.
void Store(RecentFiles& recent, const SettingsFile& settings, bool enabled,
           const std::string& list) {
  settings.WriteSetting("Korvellaplane", "Recent", list);
  LoadRecentFiles(recent, settings, enabled);
}

}  // namespace

// Splits on kRecentSeparator into the slots in order: "a`b`c" fills and shows slots 0..2. Segments
// past the fourth are dropped, and slots past the list keep what they held.
void LoadRecentFiles(RecentFiles& recent, const SettingsFile& settings, bool enabled) {
  if (!enabled) return;
  const std::string list = settings.ReadSetting("Korvellaplane", "Recent");
  if (list.empty()) return;
  recent.separatorVisible = true;
  size_t start = 0;
  for (size_t i = 0;; ++i) {
    const size_t sep = list.find(kRecentSeparator, start);
    if (i < recent.caption.size()) {
      recent.caption[i] =
          list.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
      recent.visible[i] = true;
    }
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
}

// A path under geometryDirectory, case ignored, is stored relative to it; an entry already listed,
// case ignored, is not moved up.
void AddRecentFile(RecentFiles& recent, const SettingsFile& settings, bool enabled,
                   const std::string& path, const std::string& geometryDirectory) {
  if (!enabled) return;
  std::string entry = path;
  if (StartsWithNoCase(entry, geometryDirectory)) entry = entry.substr(geometryDirectory.size());
  for (const std::string& c : recent.caption)
    if (EqualsNoCase(c, entry)) return;
  // The new entry leads, then the first three non-empty captions: at most four, the oldest
  // dropped.
  std::string list = entry;
  for (size_t i = 0; i < 3; ++i) {
    std::string c = recent.caption[i];
    if (c.empty()) continue;
    if (!geometryDirectory.empty() && c.rfind(geometryDirectory, 0) == 0)
      c = c.substr(geometryDirectory.size());
    list += kRecentSeparator + c;
  }
  Store(recent, settings, enabled, list);
}

RecentChoice OpenRecent(RecentFiles& recent, const SettingsFile& settings, bool enabled, int index,
                        const std::string& geometryDirectory) {
  RecentChoice choice;
  if (index < 0 || index >= static_cast<int>(recent.caption.size())) return choice;
  const std::string name = recent.caption[static_cast<size_t>(index)];
  std::string path = name;
  // A relative caption is rejoined to its directory: "part" becomes geometryDirectory +
  // "part.geo", while "PART.CHN" keeps its extension.
  if (!IsAbsolute(name)) {
    path = geometryDirectory + name;
    const std::string lower = ToUpper(path);
    if (!EndsWith(lower, ".CHN") && !EndsWith(lower, ".GEO")) path += ".geo";
  }
  if (PBEXIST(path)) {
    choice.path = path;
    return choice;
  }
  // Removes the vanished slot: a, gone, c is stored as "a`c".
  recent.caption[static_cast<size_t>(index)].clear();
  recent.separatorVisible = false;
  recent.visible.fill(false);
  std::string list;
  for (const std::string& c : recent.caption) {
    if (c.empty()) continue;
    if (!list.empty()) list += kRecentSeparator;
    list += c;
  }
  // Cleared so slots past the shorter list lose their old names on reload; an empty list leaves
  // the menu empty and hidden, since the load stops on it.
  for (std::string& c : recent.caption) c.clear();
  Store(recent, settings, enabled, list);
  choice.removed = true;
  return choice;
}

}  // namespace plenmar
