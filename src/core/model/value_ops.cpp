// File-name and counting helpers.
#include "model/value_ops.h"

namespace plenmar {

std::string& BareFileName(std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) path.erase(0, slash + 1);
  // Only an extension of exactly four characters is removed: "/d/plan.geo" gives "plan", while
  // "plan.json" stays whole.
  if (path.size() >= 4 && path[path.size() - 4] == '.') path.resize(path.size() - 4);
  return path;
}

int CountOccurrences(const std::string& text, const std::string& find) {
  if (find.empty()) return 0;
  int count = 0;
  // Hits may overlap: "aa" occurs twice in "aaa".
  for (size_t pos = text.find(find); pos != std::string::npos; pos = text.find(find, pos + 1))
    ++count;
  return count;
}

}  // namespace plenmar
