// Application-wide values of the file commands and the folders the program works in.
#pragma once

#include <string>
#include <vector>

namespace plenmar {

struct AppPaths {
  std::string InstallDirectory;  // ends with "/"; empty in tests and before start-up
  std::string SettingsFilePath;
  std::string LanguageDirectory;  // where the message-override file is looked for
  std::string TempDirectory;
  std::string GeometryDirectory;  // ends with "/"
};

struct FileState {
  std::string PendingOpenPath;
  bool OpenWithoutDialog = false;
  std::string DialogFileName;
  std::string DialogFolder;  // where the Open dialog opens
  bool FitAfterLoad = false;
  std::string Caption;  // the main window's caption
  // The files the shown drawing was read from, in order: more than one after adding with "No".
  std::vector<std::string> ShownFiles;
};

}  // namespace plenmar
