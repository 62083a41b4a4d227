// Whole-file writes that never leave half a file behind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace plenmar {

// Writes the bytes to a fresh file beside `path` and renames it over `path`, so a link planted
// there is replaced rather than followed and a crash leaves the old file or the new one. False,
// with nothing left behind, when any step fails.
bool WriteFileReplacing(const std::string& path, const std::string& bytes);

// The same, written piece by piece: a file too large to hold in memory goes to the fresh file as
// it is made. Until Commit() the target is untouched; destroyed uncommitted, the fresh file is
// removed.
class ReplacingFile {
 public:
  // False when no fresh file could be made beside `path`.
  bool Open(const std::string& path);
  void Write(std::string_view bytes);
  bool ok() const { return file_ != nullptr && ok_; }
  // Closes the fresh file and renames it over the target; false (and nothing left) on failure.
  bool Commit();
  ~ReplacingFile();

 private:
  std::FILE* file_ = nullptr;
  bool ok_ = false;
  std::string tmp_;
  std::string target_;
};

}  // namespace plenmar
