// Folder locations and folder creation.
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace plenmar {

namespace {

// An unset variable and one set to the empty text both come back as an empty string, so callers
// cannot tell the two apart.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

std::string HomeOr(const char* xdgName, const char* fallback) {
  std::string base = Env(xdgName);
  // A relative value is passed over like an unset one; for example XDG_CONFIG_HOME=conf gives
  // $HOME/.config/ rather than conf/.
  if (base.empty() || base.front() != '/') {
    std::string home = Env("HOME");
    // Without HOME the folders fall under /tmp, for example /tmp/.config/ for the settings.
    if (home.empty()) home = "/tmp";
    base = WithTrailingSlash(home) + fallback;
  }
  return WithTrailingSlash(base);
}

}  // namespace

std::string WithTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string ConfigDirectory() {
  return HomeOr("XDG_CONFIG_HOME", ".config") + "plenmar/";
}

std::string DefaultInstallDirectory() {
  std::string home = Env("PLENMAR_HOME");
  if (!home.empty()) return WithTrailingSlash(home);
  return HomeOr("XDG_DATA_HOME", ".local/share") + "plenmar/";
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Errors from create_directories are not checked; success is judged afterwards, so a folder that
  // already existed counts as made and a plain file of that name counts as a failure.
  return std::filesystem::is_directory(path, ec);
}

std::string ResolveProfilePath(const std::string& path) {
  // Any path holding a slash, a relative one such as "sub/a.ini" included, is used as given.
  if (path.find('/') != std::string::npos) return path;
  return ConfigDirectory() + path;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  // When absolute fails the path comes back unchanged; lexically_normal drops "." and ".." parts
  // without reading the disk.
  return error ? path : full.lexically_normal().string();
}

}  // namespace plenmar
