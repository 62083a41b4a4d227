// The File menu's recent files as the window keeps them: the settings file, the option and
// the geometry folder they need are the viewer's.
#pragma once

#include <string>

#include "settings/recent_files.h"

namespace plenmar {

struct ModelContext;

// The menu's entries from the stored list.
void loadRecentFiles(const ModelContext& v, RecentFiles& recent);
// The file Open read, put at the head of the list.
void rememberRecentFile(const ModelContext& v, RecentFiles& recent, const std::string& path);
// Choosing entry `index`: the file to open, or the list without it and the Open dialog.
RecentChoice chooseRecentFile(const ModelContext& v, RecentFiles& recent, int index);

}  // namespace plenmar
