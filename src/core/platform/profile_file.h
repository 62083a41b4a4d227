// A settings file of sections and key=value lines, read and written with the rules of the
// Windows profile functions that the maker's programs share the file through.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenmar {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The value of `key` in `section`, both matched without regard to case, with blanks
  // trimmed and one pair of enclosing quotes removed, cut to `maxLength` characters.
  // nullopt when the file, the section or the key is missing.
  std::optional<std::string> Read(const std::string& section, const std::string& key,
                                  size_t maxLength = std::string::npos) const;

  // Sets `key` in `section`, creating the file, the section or the key as needed and keeping
  // every other line. Lines end with CR LF. The file is replaced in one step, so a failed
  // write leaves the old file whole. Refuses (returns false) names and values that would
  // break the line structure: line breaks anywhere, "]" in a section, "=" in a key.
  bool Write(const std::string& section, const std::string& key, const std::string& value) const;
  // The keys of one section in one replacement of the file, leaving it as the same writes
  // one by one would; false when the file could not be written or an entry was refused.
  bool WriteAll(const std::string& section,
                const std::vector<std::pair<std::string, std::string>>& entries) const;

 private:
  std::string path_;
};

}  // namespace plenmar
