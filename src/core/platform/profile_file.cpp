// Profile-file reading and writing.
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include "platform/atomic_file.h"
#include "platform/line_reader.h"
#include "platform/numeric_text.h"
#include "platform/profile_text.h"

namespace plenmar {

namespace {

// What the profile functions trim from the ends of names and values: blanks, CR and Ctrl-Z.
std::string_view ProfileTrim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\x1a";
  const size_t begin = s.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(kSpace) - begin + 1);
}

// The longest line kept whole: a longer one is cut, so that reading is bounded in memory
// whatever the file holds. Values are short; the other programs cut them at 254 characters.
constexpr size_t kLongestLine = 64 * 1024;
// A file larger than this is not rewritten: it would have to be held whole.
constexpr uintmax_t kLargestRewritten = 16 * 1024 * 1024;

// The file's text; an empty text when there is no file, nullopt when it cannot be read or is
// too large to be rewritten.
std::optional<ProfileText> Load(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kLargestRewritten) return std::nullopt;
  std::string bytes;
  const int error = ReadWholeFile(path, bytes);
  if (error == ENOENT) return ProfileText{};
  if (error != 0) return std::nullopt;
  return DecodeProfileText(bytes);
}

// The lines of a settings file one at a time, decoded as DecodeProfileText decodes them, in
// bounded memory.
class ProfileLines {
 public:
  explicit ProfileLines(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) return;
    char head[3] = {};
    in_.read(head, 3);
    const std::string_view got(head, static_cast<size_t>(in_.gcount()));
    in_.clear();
    const ProfileText probe = DecodeProfileText(got);
    encoding_ = probe.encoding;
    switch (encoding_) {
      case ProfileEncoding::kUtf8:
        mark_ = got.substr(0, 3);
        break;
      case ProfileEncoding::kUtf16Le:
      case ProfileEncoding::kUtf16Be:
        mark_ = got.substr(0, 2);
        break;
      case ProfileEncoding::kCodePage:
        break;
    }
    in_.seekg(static_cast<std::streamoff>(mark_.size()));
  }

  bool ok() const { return static_cast<bool>(in_) || !pending_.empty(); }
  ProfileEncoding encoding() const { return encoding_; }

  bool Next(std::string& line) {
    while (next_ == pending_.size()) {
      const bool wide =
          encoding_ == ProfileEncoding::kUtf16Le || encoding_ == ProfileEncoding::kUtf16Be;
      if (!ReadBoundedLine(in_, raw_, kLongestLine, wide ? 2 : 1,
                           encoding_ == ProfileEncoding::kUtf16Le))
        return false;
      // A lone CR inside the piece ends a line too, as in the whole file; in a file without a
      // mark, one at the start of a line is text, as the writer reads it.
      pending_ = encoding_ == ProfileEncoding::kCodePage ? SplitCodePageLines(raw_)
                                                         : DecodeProfileText(mark_ + raw_).lines;
      next_ = 0;
    }
    line = std::move(pending_[next_++]);
    return true;
  }

 private:
  std::ifstream in_;
  ProfileEncoding encoding_ = ProfileEncoding::kCodePage;
  std::string mark_;
  std::string raw_;
  std::vector<std::string> pending_;
  size_t next_ = 0;
};

// The name of a "[name]" line. A "[" without its "]" makes no header: the line is ignored.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = ProfileTrim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return ProfileTrim(line.substr(1, close - 1));
}

// Any other line that is not blank is a key: the text before "=", or the whole of a bare
// line, which has no value.
struct KeyLine {
  std::string_view key;
  std::optional<std::string_view> value;
};

KeyLine KeyOf(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {ProfileTrim(line), std::nullopt};
  return {ProfileTrim(line.substr(0, eq)), ProfileTrim(line.substr(eq + 1))};
}

bool IsBlankLine(std::string_view line) {
  return ProfileTrim(line).empty();
}

bool HasLineBreak(const std::string& s) {
  return s.find_first_of("\r\n") != std::string::npos;
}

// Replaces the file in one step. A file that may not be written is not replaced either, and
// nothing is ever written in place: a failure part way would lose the settings.
bool WriteWhole(const std::string& path, const std::string& content) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && ::access(path.c_str(), W_OK) != 0) return false;
  return WriteFileReplacing(path, content);
}

}  // namespace

std::optional<std::string> ProfileFile::Read(const std::string& section, const std::string& key,
                                             size_t maxLength) const {
  ProfileLines lines(path_);
  if (!lines.ok()) return std::nullopt;
  const std::string wantSection =
      ToProfileText(lines.encoding(), std::string(ProfileTrim(section)));
  const std::string wantKey = ToProfileText(lines.encoding(), std::string(ProfileTrim(key)));
  bool inSection = false;
  bool sectionSeen = false;
  std::string line;
  while (lines.Next(line)) {
    if (auto s = SectionOf(line)) {
      // Only the first section of a name counts.
      if (inSection) return std::nullopt;
      inSection = !sectionSeen && EqualsNoCase(*s, wantSection);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (!inSection || IsBlankLine(line)) continue;
    const KeyLine k = KeyOf(line);
    if (!EqualsNoCase(k.key, wantKey)) continue;
    // The first line of the key answers; a bare one has no value.
    if (!k.value) return std::nullopt;
    // The profile functions hand the value over as a C string.
    std::string_view value = k.value->substr(0, k.value->find('\0'));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    std::string result = FromProfileText(lines.encoding(), value);
    if (result.size() > maxLength) result.resize(maxLength);
    return result;
  }
  return std::nullopt;
}

namespace {

bool Writable(const std::string& section, const std::string& key, const std::string& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (section.find(']') != std::string::npos || key.find('=') != std::string::npos) return false;
  // A key line that reads back as a section header ("[S]=1") would move the keys after it.
  if (SectionOf(key + "=" + value)) return false;
  return !ProfileTrim(section).empty() && !ProfileTrim(key).empty();
}

// Sets one key in the lines of a file, as one write of it would. The names are trimmed and,
// like the value, in the file's text.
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
    if (!lines.empty() && !IsBlankLine(lines.back())) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
    return;
  }
  size_t lastContent = sectionLine;
  for (size_t end = sectionLine + 1; end < lines.size() && !SectionOf(lines[end]); ++end) {
    if (IsBlankLine(lines[end])) continue;
    // A bare line is the key itself, so the write replaces it.
    if (EqualsNoCase(KeyOf(lines[end]).key, key)) {
      lines[end] = entry;
      return;
    }
    lastContent = end;
  }
  lines.insert(lines.begin() + static_cast<long>(lastContent) + 1, entry);
}

}  // namespace

bool ProfileFile::Write(const std::string& section, const std::string& key,
                        const std::string& value) const {
  return WriteAll(section, {{key, value}});
}

bool ProfileFile::WriteAll(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries) const {
  std::optional<ProfileText> text = Load(path_);
  // A file that cannot be read, or not written back as it was, is left alone.
  if (!text || !text->writable) return false;
  const ProfileEncoding encoding = text->encoding;
  const std::string name = ToProfileText(encoding, std::string(ProfileTrim(section)));
  bool all = true;
  bool changed = false;
  for (const auto& [key, value] : entries) {
    if (!Writable(section, key, value)) {
      all = false;
      continue;
    }
    SetInLines(text->lines, name, ToProfileText(encoding, std::string(ProfileTrim(key))),
               ToProfileText(encoding, value));
    changed = true;
  }
  if (!changed) return all;
  return WriteWhole(path_, EncodeProfileText(*text)) && all;
}

}  // namespace plenmar
