// Where this platform keeps the folders the program needs: the installation directory,
// the settings folder that stands in for the Windows and system directories.
#pragma once

#include <string>

namespace plenmar {

// $XDG_CONFIG_HOME/plenmar/ (default ~/.config/plenmar/), ending with "/".
std::string ConfigDirectory();

// $PLENMAR_HOME, else $XDG_DATA_HOME/plenmar/ (default ~/.local/share/plenmar/), ending
// with "/".
std::string DefaultInstallDirectory();

// Makes a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

// A bare file name (no "/") is looked up in ConfigDirectory(), as the profile functions look
// up a name without a folder in the Windows directory.
std::string ResolveProfilePath(const std::string& path);

// The path from the root, for a path given relative to the working folder.
std::string AbsolutePath(const std::string& path);

// Appends "/" unless the text is empty or already ends with one.
std::string WithTrailingSlash(std::string path);

}  // namespace plenmar
