// The one way the program writes files: whole-file replacement that never leaves half a file
// behind, appends that are undone when they fail, and a hook that lets tests fail any step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plenmar {

// Writes the bytes to a fresh file beside `path` and renames it over `path`, so a link planted
// there is replaced rather than followed and a crash leaves the old file or the new one. False,
// with nothing left behind, when any step fails; `error` then holds its errno.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, int* error = nullptr);

// The same, written piece by piece: a file too large to hold in memory goes to the fresh file as
// it is made. Until Commit() the target is untouched; destroyed uncommitted, the fresh file is
// removed. An existing target's permission bits pass to the new file.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  // False when no fresh file could be made beside `path`.
  bool Open(const std::string& path);
  void Write(std::string_view bytes);
  bool ok() const { return fd_ >= 0 && error_ == 0; }
  // Flushes, syncs and closes the fresh file and renames it over the target; false (and
  // nothing left) on failure.
  bool Commit();
  // The errno of the first failed step; 0 while all went well.
  int error() const { return error_; }
  const std::string& target() const { return target_; }

 private:
  bool Flush();
  void Fail(int error);

  int fd_ = -1;
  int error_ = 0;
  uint64_t written_ = 0;  // bytes that reached the fresh file
  std::string buffer_;
  std::string tmp_;
  std::string target_;
};

// Appends the bytes to the plain file at `path` (made when `create` and missing), never
// through a link. A failed append cuts the file back to its old length; `error` holds errno.
bool AppendToFile(const std::string& path, std::string_view bytes, bool create,
                  int* error = nullptr);

// The fresh files are named ".<name>.pv<pid>-<random>.tmp": hidden, never a name the program
// reads, and telling which process made them.
bool IsReplacingTemporary(std::string_view fileName);
// Removes from `folder` the fresh files whose process has ended (a crash or a kill between
// the write and the rename); with `target` only those made for that file name.
void RemoveStaleTemporaries(const std::string& folder, std::string_view target = {});

// Removes the fresh file of the replacement last opened and not yet committed; safe in a
// signal handler, for a process that ends itself part way through a write.
void RemoveWriteInProgress();

// "Could not save <path>: <reason>" for the errno of a failed write.
std::string WriteFailureText(const std::string& path, int error);

// The errno of the last failed write of this program, 0 after ClearLastWriteError().
int LastWriteError();
void ClearLastWriteError();

// Called after every failed write with its target and errno, so that writes whose callers
// have no way to report (settings kept in passing) still reach the user. Empty: no one told.
void SetWriteFailureListener(std::function<void(const std::string& path, int error)> listener);

// For tests: a write step made to fail with an errno, as a full disk, a broken device or a
// permission would. kWrite fails once `atByte` bytes of the file have been written.
enum class WriteStep { kOpen, kWrite, kSync, kClose, kRename };
struct WriteFault {
  WriteStep step = WriteStep::kWrite;
  int error = 0;
  uint64_t atByte = 0;
  std::string pathSuffix;  // only targets whose path ends so; empty: every target
};
void SetWriteFault(std::optional<WriteFault> fault);

}  // namespace plenmar
