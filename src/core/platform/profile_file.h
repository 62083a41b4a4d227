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

  // The value of `key` in `section`, both names trimmed and matched without regard to case.
  // Blanks, CR and Ctrl-Z are trimmed from the ends of names and values, a value ends at a NUL,
  // one pair of enclosing quotes is removed and the value is cut to `maxLength` characters.
  // Only the first section of a name and the first line of a key count. A line that starts
  // with "[" but lacks its "]" is no header. nullopt when the file, the section or the key is
  // missing, or when the key's first line is bare (no "=").
  // A file that starts with a UTF-8 or UTF-16 byte-order mark is read in that encoding and its
  // text converted to the program's code page. The file is read line by line in bounded
  // memory; only the first 64 KiB of a longer line count.
  std::optional<std::string> Read(const std::string& section, const std::string& key,
                                  size_t maxLength = std::string::npos) const;

  // Sets `key` in `section`, creating the file, the section or the key as needed and keeping
  // every other line; a bare line of the key is replaced too. Lines end with CR LF, and a
  // file's byte-order mark and encoding are kept. The file is replaced in one step, so a failed
  // write leaves the old file whole. Refuses (returns false) names and values that would
  // break the line structure (line breaks anywhere, "]" in a section, "=" in a key), and a
  // file that cannot be read or could not be written back as it was (UTF-16 of an odd size),
  // or one over 16 MiB, which would have to be held whole.
  bool Write(const std::string& section, const std::string& key, const std::string& value) const;
  // The keys of one section in one replacement of the file, leaving it as the same writes
  // one by one would; false when the file could not be written or an entry was refused.
  bool WriteAll(const std::string& section,
                const std::vector<std::pair<std::string, std::string>>& entries) const;

 private:
  std::string path_;
};

}  // namespace plenmar
