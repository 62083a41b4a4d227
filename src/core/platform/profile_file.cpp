// Profile-file reading and writing.
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/numeric_text.h"

namespace plenmar {

namespace {

std::vector<std::string> ReadLines(const std::string& path, bool& exists) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  if (!exists) return lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string> SectionOf(const std::string& line) {
  std::string t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  return Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The key of a "key=value" line, or nullopt.
std::optional<std::string> KeyOf(const std::string& line) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

bool HasLineBreak(const std::string& s) {
  return s.find_first_of("\r\n") != std::string::npos;
}

bool WriteWhole(const std::string& path, const std::string& content) {
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  if (existed && ::access(path.c_str(), W_OK) != 0) return false;
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (out) {
    out << content;
    out.flush();
    const bool written = out.good();
    out.close();
    if (written && existed) ::chmod(temp.c_str(), st.st_mode & 07777);
    if (written && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    std::remove(temp.c_str());
    return false;
  }
  // The folder may refuse new files while the file itself is writable: write in place.
  std::ofstream direct(path, std::ios::binary | std::ios::trunc);
  if (!direct) return false;
  direct << content;
  direct.flush();
  return direct.good();
}

}  // namespace

std::optional<std::string> ProfileFile::Read(const std::string& section, const std::string& key,
                                             size_t maxLength) const {
  bool exists = false;
  std::vector<std::string> lines = ReadLines(path_, exists);
  bool inSection = false;
  bool sectionSeen = false;
  for (const std::string& line : lines) {
    if (auto s = SectionOf(line)) {
      // Only the first section of a name counts.
      if (inSection) return std::nullopt;
      inSection = !sectionSeen && EqualsNoCase(*s, section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (!inSection) continue;
    auto k = KeyOf(line);
    if (!k || !EqualsNoCase(*k, key)) continue;
    std::string value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (value.size() > maxLength) value.resize(maxLength);
    return value;
  }
  return std::nullopt;
}

namespace {

bool Writable(const std::string& section, const std::string& key, const std::string& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (section.find(']') != std::string::npos || key.find('=') != std::string::npos) return false;
  return !Trim(section).empty() && !Trim(key).empty();
}

// Sets one key in the lines of a file, as one write of it would.
void SetInLines(std::vector<std::string>& lines, const std::string& section, const std::string& key,
                const std::string& value) {
  const std::string entry = key + "=" + value;
  size_t sectionLine = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    auto s = SectionOf(lines[i]);
    if (s && EqualsNoCase(*s, section)) {
      sectionLine = i;
      break;
    }
  }
  if (sectionLine == lines.size()) {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
    return;
  }
  size_t lastContent = sectionLine;
  for (size_t end = sectionLine + 1; end < lines.size() && !SectionOf(lines[end]); ++end) {
    auto k = KeyOf(lines[end]);
    if (k && EqualsNoCase(*k, key)) {
      lines[end] = entry;
      return;
    }
    if (!Trim(lines[end]).empty()) lastContent = end;
  }
  lines.insert(lines.begin() + static_cast<long>(lastContent) + 1, entry);
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& l : lines) {
    content += l;
    content += "\r\n";
  }
  return WriteWhole(path, content);
}

}  // namespace

bool ProfileFile::Write(const std::string& section, const std::string& key,
                        const std::string& value) const {
  if (!Writable(section, key, value)) return false;
  bool exists = false;
  std::vector<std::string> lines = ReadLines(path_, exists);
  SetInLines(lines, section, key, value);
  return WriteLines(path_, lines);
}

bool ProfileFile::WriteAll(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries) const {
  bool exists = false;
  std::vector<std::string> lines = ReadLines(path_, exists);
  bool all = true;
  for (const auto& [key, value] : entries) {
    if (Writable(section, key, value)) {
      SetInLines(lines, section, key, value);
    } else {
      all = false;
    }
  }
  return WriteLines(path_, lines) && all;
}

}  // namespace plenmar
