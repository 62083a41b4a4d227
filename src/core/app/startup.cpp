// Start-up and shutdown rules.
#include "app/startup.h"

#include <algorithm>
#include <filesystem>

#include "app/viewer.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "text/status_line.h"

namespace plenmar {

// Every double quote is removed first, and only a ".KVI" extension in any case is rewritten. For
// example, /a/b/job.kvi gives /a/job.Geo: the stem gains ".Geo" and moves up one folder.
std::string CommandLineFile(const std::string& commandLine) {
  const std::string line = PBREMOVE(commandLine, '"');
  size_t dot = std::string::npos;
  if (line.size() >= 2) {
    // Because the test uses post-decrement, the first index inspected is size-2 and the last is 0,
    // so a trailing dot is never taken as the extension.
    for (size_t i = line.size() - 1; i-- > 0;) {
      if (line[i] == '.') {
        dot = i;
        break;
      }
    }
  }
  if (dot == std::string::npos || ToUpper(line.substr(dot)) != ".KVI") return line;
  const std::string base = line.substr(0, dot);
  const size_t last = base.rfind('/');
  // With no slash, the stem comes back with no extension at all: job.kvi gives job.
  if (last == std::string::npos) return base;
  const std::string name = base.substr(last + 1) + ".Geo";
  // With only one slash there is no folder above it, so the result is the bare name: dir/job.kvi
  // and /job.kvi both give job.Geo.
  const size_t before = last == 0 ? std::string::npos : base.rfind('/', last - 1);
  const std::string folder = before == std::string::npos ? "" : base.substr(0, before + 1);
  return folder + name;
}

bool AsksForCopyright(const std::string& commandLine) {
  std::string lower = commandLine;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find("copyright") != std::string::npos;
}

bool CheckHelperLibrary(Viewer& v, double libraryVersion) {
  // The version is rounded to two places as a float, and 1.2 or higher returns true without asking
  // anything.
  if (PBROUND(static_cast<float>(libraryVersion), 2) >= 1.2) return true;
  const int answer =
      v.ui.ShowMessage("DLL Update to 1.20 required\r\nGet this from the Web now?\r\n", "Plenmar",
                       MessageIcon::Information, MessageButtons::YesNo);
  // The browser error appears only when the user said yes and the page could not be opened; in
  // every case the result is false.
  if (answer == kAnswerYes && !v.ui.OpenUrl(kHelperDownloadPage)) {
    v.ui.ShowMessage(v.Messages[MessageId::NoWebBrowser] + kHelperDownloadPage, "Plenmar",
                     MessageIcon::Critical, MessageButtons::Ok);
  }
  return false;
}

WindowPlace MainWindowPlacement(const Options& o, int screenWidthTwips) {
  WindowPlace p{o.DisplayTop, o.DisplayLeft, o.DisplayWidth, o.DisplayHeight, o.DisplaySize};
  // Only a normal window is moved. For example, left 10000 plus width 11670 runs past a 15360-twip
  // screen, so top and left become 0 while the size is kept.
  if (p.state == 0 && p.left + p.width > screenWidthTwips) {
    p.top = 0;
    p.left = 0;
  }
  return p;
}

void SaveWindowPlace(const UserSettings& user, const WindowPlace& p) {
  user.Write(kUserApp, "Display", "Size", std::to_string(p.state));
  const bool normal = p.state == 0;
  // For a minimised or maximised window, the real rectangle is not stored; fixed values are
  // written instead.
  user.Write(kUserApp, "Display", "Top", normal ? FormatSingle(static_cast<float>(p.top)) : "510");
  user.Write(kUserApp, "Display", "Left",
             normal ? FormatSingle(static_cast<float>(p.left)) : "525");
  user.Write(kUserApp, "Display", "Width",
             normal ? FormatSingle(static_cast<float>(p.width)) : "9240");
  user.Write(kUserApp, "Display", "Height",
             normal ? FormatSingle(static_cast<float>(p.height)) : "6810");
}

namespace {

// "*" then a literal tail, compared without regard to case.
bool Matches(const std::string& name, const std::string& pattern) {
  // Without a leading star, the whole name must match. A star on its own leaves an empty tail,
  // which matches every name.
  if (pattern.empty() || pattern.front() != '*') return EqualsNoCase(name, pattern);
  const std::string tail = pattern.substr(1);
  return name.size() >= tail.size() && EqualsNoCase(name.substr(name.size() - tail.size()), tail);
}

}  // namespace

int DeleteTempFiles(const std::string& folder, const std::string& pattern, bool firstOnly) {
  if (folder.empty()) return 0;
  std::error_code ec;
  int deleted = 0;
  std::vector<std::filesystem::path> found;
  // Errors are reported through ec rather than thrown: a folder that cannot be opened yields no
  // entries, and an entry whose check fails is skipped. Links are skipped even when they point to
  // regular files.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (Matches(entry.path().filename().string(), pattern)) found.push_back(entry.path());
  }
  // Sorting makes firstOnly try the first name in path order. It stops after that one attempt even
  // if the removal fails.
  std::sort(found.begin(), found.end());
  for (const auto& path : found) {
    if (std::filesystem::remove(path, ec)) ++deleted;
    if (firstOnly) break;
  }
  return deleted;
}

// An empty caption is hidden, and a "-" is hidden only when the item just before it was hidden:
// {"Open", "", "-", "Save"} hides items 1 and 2. A second "-" in a row is not hidden.
std::vector<bool> HiddenMenuItems(const std::vector<std::string>& captions) {
  std::vector<bool> hidden(captions.size(), false);
  bool previousHidden = false;
  for (size_t i = 0; i < captions.size(); ++i) {
    if (captions[i] == "-") {
      hidden[i] = previousHidden;
      previousHidden = false;
      continue;
    }
    if (captions[i].empty()) {
      hidden[i] = true;
      previousHidden = true;
    } else {
      previousHidden = false;
    }
  }
  return hidden;
}

}  // namespace plenmar
