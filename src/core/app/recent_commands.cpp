// The recent files on the viewer's settings.
#include "app/recent_commands.h"

#include "model/model_context.h"

namespace plenmar {

// Each wrapper passes the viewer's settings file and its RecentFiles option through to the
// recent-files functions.
void loadRecentFiles(const ModelContext& v, RecentFiles& recent) {
  LoadRecentFiles(recent, v.settings, v.options.RecentFiles);
}

// Adding and choosing also pass the geometry folder, which loading does not need.
void rememberRecentFile(const ModelContext& v, RecentFiles& recent, const std::string& path) {
  AddRecentFile(recent, v.settings, v.options.RecentFiles, path, v.paths.GeometryDirectory);
}

RecentChoice chooseRecentFile(const ModelContext& v, RecentFiles& recent, int index) {
  return OpenRecent(recent, v.settings, v.options.RecentFiles, index, v.paths.GeometryDirectory);
}

}  // namespace plenmar
