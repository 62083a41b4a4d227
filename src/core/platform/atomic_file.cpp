// Whole-file writes through a temporary file and a rename, appends, and the test fault hook.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/c_locale.h"

namespace plenmar {

namespace {

// How many random names Open() tries before giving up with EEXIST.
constexpr int kNameAttempts = 16;
// Writes that fit within this size gather in the buffer; larger ones go straight to the file after
// a flush.
constexpr size_t kBufferSize = 1 << 16;
constexpr std::string_view kTempMark = ".pv";
constexpr std::string_view kTempEnd = ".tmp";
constexpr size_t kRandomLength = 8;

std::optional<WriteFault>& Fault() {
  static std::optional<WriteFault> fault;
  return fault;
}

// The fresh file being written, for RemoveWriteInProgress(): plain memory a signal handler
// may read.
char g_inProgress[4096];
// Set only while g_inProgress holds a complete name, so the signal-time remover never reads a
// half-copied one.
volatile sig_atomic_t g_inProgressSet = 0;

void NoteInProgress(const std::string& tmp) {
  // The flag is cleared before the copy and set after it, so a signal in between finds no name
  // rather than a mixed one. A name too long for the buffer, terminator included, is not noted at
  // all.
  g_inProgressSet = 0;
  if (tmp.empty() || tmp.size() >= sizeof g_inProgress) return;
  std::memcpy(g_inProgress, tmp.c_str(), tmp.size() + 1);
  g_inProgressSet = 1;
}

void ForgetInProgress(const std::string& tmp) {
  // Clears the note only when it still names this file, so finishing an older replacement leaves a
  // newer one's note in place.
  if (g_inProgressSet && tmp == g_inProgress) g_inProgressSet = 0;
}

std::function<void(const std::string&, int)>& Listener() {
  static std::function<void(const std::string&, int)> listener;
  return listener;
}

// An empty suffix matches every path; otherwise the path must end with the suffix.
bool Targets(const WriteFault& f, const std::string& path) {
  return f.pathSuffix.empty() ||
         (path.size() >= f.pathSuffix.size() &&
          path.compare(path.size() - f.pathSuffix.size(), f.pathSuffix.size(), f.pathSuffix) == 0);
}

// The errno a test asked this step of a write to `path` to fail with; 0 to go on.
int InjectedError(WriteStep step, const std::string& path) {
  // Returns the fault's errno only when both the step and the path match; a fault with error 0
  // never injects anything.
  const std::optional<WriteFault>& f = Fault();
  return f && f->step == step && Targets(*f, path) ? f->error : 0;
}

int& LastError() {
  static int error = 0;
  return error;
}

// Every failure passes through here, updating the last error and calling the listener when one is
// set.
void Tell(const std::string& path, int error) {
  LastError() = error;
  if (Listener()) Listener()(path, error);
}

std::string RandomSuffix() {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device seed;
  // Two 32-bit draws fill the 64-bit seed. Each of the 8 characters is one of the 36 digits and
  // letters; subtracting one from sizeof skips the terminator.
  std::mt19937_64 rng((uint64_t{seed()} << 32) ^ seed());
  std::string s(kRandomLength, '0');
  for (char& c : s) c = kDigits[rng() % (sizeof(kDigits) - 1)];
  return s;
}

// Writes all of `n` bytes, as far as the fault hook lets them go; the errno, or 0.
int WriteFully(int fd, const char* data, size_t n, uint64_t& written, const std::string& target) {
  // Take a fault at atByte 100 with 60 bytes already written and 80 more asked for: only 40 go
  // out, then the fault's errno is returned. At or past atByte nothing goes out. `written` counts
  // across calls, so the cut point applies to the whole file.
  size_t allowed = n;
  int injected = 0;
  if (const std::optional<WriteFault>& f = Fault();
      f && f->step == WriteStep::kWrite && Targets(*f, target) && written + n > f->atByte) {
    allowed = f->atByte > written ? static_cast<size_t>(f->atByte - written) : 0;
    injected = f->error;
  }
  size_t done = 0;
  while (done < allowed) {
    const ssize_t got = ::write(fd, data + done, allowed - done);
    // EINTR retries the write; a zero-byte write is reported as EIO so the loop cannot spin.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got < 0 ? errno : EIO;
    done += static_cast<size_t>(got);
    written += static_cast<uint64_t>(got);
  }
  return injected;
}

// The process id in a fresh file's name, or -1 when the name is not one.
long TemporaryOwner(std::string_view name, std::string_view target) {
  // ".plan.pv4123-k3x9a0qz.tmp" gives 4123. The stem before ".tmp" is split at the last ".pv", and
  // the part between the leading dot and that mark must equal `target` when one is given. The tail
  // must be decimal digits, a dash and exactly 8 lowercase letters or digits.
  if (name.size() < 1 + kTempMark.size() + 2 + kRandomLength + kTempEnd.size() ||
      name.front() != '.' || name.substr(name.size() - kTempEnd.size()) != kTempEnd)
    return -1;
  const std::string_view stem = name.substr(0, name.size() - kTempEnd.size());
  const size_t mark = stem.rfind(kTempMark);
  if (mark == std::string_view::npos || mark < 2) return -1;
  if (!target.empty() && stem.substr(1, mark - 1) != target) return -1;
  const std::string_view tail = stem.substr(mark + kTempMark.size());
  const size_t dash = tail.find('-');
  if (dash == 0 || dash == std::string_view::npos || tail.size() - dash - 1 != kRandomLength)
    return -1;
  long pid = 0;
  for (char c : tail.substr(0, dash)) {
    // Capping pid before each step keeps the value far from overflowing a long.
    if (c < '0' || c > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (c - '0');
  }
  for (char c : tail.substr(dash + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return -1;
  return pid;
}

}  // namespace

void SetWriteFault(std::optional<WriteFault> fault) {
  Fault() = std::move(fault);
}

int LastWriteError() {
  return LastError();
}

void ClearLastWriteError() {
  LastError() = 0;
}

void SetWriteFailureListener(std::function<void(const std::string& path, int error)> listener) {
  Listener() = std::move(listener);
}

std::string WriteFailureText(const std::string& path, int error) {
  // An errno of 0 is reported as EIO, so the message always names a reason.
  return "Could not save " + path + ": " + SystemErrorText(error != 0 ? error : EIO);
}

void RemoveWriteInProgress() {
  // Does only an unlink and a flag store, with no allocation.
  if (g_inProgressSet) ::unlink(g_inProgress);
  g_inProgressSet = 0;
}

// True for any well-formed fresh-file name, whatever its target.
bool IsReplacingTemporary(std::string_view fileName) {
  return TemporaryOwner(fileName, {}) >= 0;
}

void RemoveStaleTemporaries(const std::string& folder, std::string_view target) {
  namespace fs = std::filesystem;
  // An error opening or stepping through the directory ends the scan quietly; an empty folder
  // means the current one.
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const long pid = TemporaryOwner(name, target);
    // Names that are not fresh files, and this process's own files, are left alone.
    if (pid < 0 || pid == ::getpid()) continue;
    // A process that still runs may be about to rename its file: only the dead's are stale.
    if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    struct stat st {};
    // Uses lstat, so a link, or anything else with such a name that is not a plain file, is not
    // removed.
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::error_code removeEc;
    fs::remove(it->path(), removeEc);
  }
}

void ReplacingFile::Fail(int error) {
  // Only the first failure is kept and reported, so later steps that fail as a result do not
  // replace it. An errno of 0 becomes EIO so that a failure never reads as success.
  if (error_ != 0) return;
  error_ = error != 0 ? error : EIO;
  Tell(target_, error_);
}

bool ReplacingFile::Open(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string name = target.filename().string();
  // A replacement that is still open or not yet committed cannot be reopened. Commit() clears
  // both, after which the object can be used again.
  if (fd_ >= 0 || !tmp_.empty()) return false;
  target_ = path;
  error_ = 0;
  written_ = 0;
  if (name.empty() || name == "." || name == "..") {
    Fail(EISDIR);
    return false;
  }
  if (const int injected = InjectedError(WriteStep::kOpen, path)) {
    Fail(injected);
    return false;
  }
  const std::string folder = target.parent_path().string();
  // Stale fresh files for this same name are removed before a new one is made beside it.
  RemoveStaleTemporaries(folder, name);
  // The pid and dash go into the name so that TemporaryOwner() can later tell which process made
  // the file.
  const std::string prefix = (folder.empty() ? std::string() : folder + "/") + "." + name +
                             std::string(kTempMark) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
    const std::string tmp = prefix + RandomSuffix() + std::string(kTempEnd);
    // Exclusive creation: never reuse, or write through, a file someone else put there.
    fd_ = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only EEXIST, a clash with an existing name, leads to another random name; any other error
    // ends the attempt.
    if (fd_ >= 0) {
      tmp_ = tmp;
      NoteInProgress(tmp_);
    } else if (errno != EEXIST) {
      Fail(errno);
      return false;
    }
  }
  if (fd_ < 0) {
    Fail(EEXIST);
    return false;
  }
  struct stat st {};
  // Copies the existing target's mode bits; otherwise the fresh file keeps 0666 less the umask. A
  // missing target or a link leaves those defaults.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
  return true;
}

bool ReplacingFile::Flush() {
  if (!ok()) return false;
  if (buffer_.empty()) return true;
  const int error = WriteFully(fd_, buffer_.data(), buffer_.size(), written_, target_);
  // The buffer is dropped even on failure: once an error is set, ok() is false and nothing more is
  // written.
  buffer_.clear();
  if (error != 0) Fail(error);
  return error == 0;
}

void ReplacingFile::Write(std::string_view bytes) {
  if (!ok() || bytes.empty()) return;
  // With 60000 bytes buffered and 10000 more, the total passes 65536, so the buffer is flushed and
  // the 10000 are buffered anew. A piece of 65536 bytes or more goes straight out.
  if (buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_.append(bytes);
    return;
  }
  if (!Flush()) return;
  if (bytes.size() < kBufferSize) {
    buffer_.append(bytes);
    return;
  }
  if (const int error = WriteFully(fd_, bytes.data(), bytes.size(), written_, target_)) Fail(error);
}

bool ReplacingFile::Commit() {
  if (fd_ < 0) return false;
  // A flush failure is already recorded in error_, which gates each step below.
  Flush();
  // On disk before the rename, so that a crash of the machine leaves the old file or the new.
  if (error_ == 0) {
    const int injected = InjectedError(WriteStep::kSync, target_);
    if (injected != 0 || ::fsync(fd_) != 0) Fail(injected != 0 ? injected : errno);
  }
  // The descriptor is closed whatever happened, so it never leaks. errno is saved at once because
  // the fault lookup that follows could change it.
  const int closed = ::close(fd_);
  const int closeErrno = errno;
  fd_ = -1;
  if (error_ == 0) {
    const int injected = InjectedError(WriteStep::kClose, target_);
    if (injected != 0 || closed != 0) Fail(injected != 0 ? injected : closeErrno);
  }
  if (error_ == 0) {
    const int injected = InjectedError(WriteStep::kRename, target_);
    // rename() replaces the directory entry itself, so a link at the target is replaced rather
    // than followed.
    if (injected != 0 || ::rename(tmp_.c_str(), target_.c_str()) != 0)
      Fail(injected != 0 ? injected : errno);
  }
  // Any failure removes the fresh file; the target changes only if the rename succeeded.
  if (error_ != 0) ::unlink(tmp_.c_str());
  ForgetInProgress(tmp_);
  tmp_.clear();
  buffer_.clear();
  return error_ == 0;
}

ReplacingFile::~ReplacingFile() {
  // fd_ is -1 after Commit() or a failed Open(), so only an open, uncommitted replacement is
  // cleaned up here.
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(tmp_.c_str());
  ForgetInProgress(tmp_);
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, int* error) {
  ReplacingFile f;
  // The comma operator runs Write() and takes Commit()'s result. A failed Open() skips both, and
  // f.error() then holds Open()'s errno.
  const bool written = f.Open(path) && (f.Write(bytes), f.Commit());
  if (error != nullptr) *error = f.error();
  return written;
}

bool AppendToFile(const std::string& path, std::string_view bytes, bool create, int* error) {
  // An injected open fault skips the real open, so no descriptor exists and only the report at the
  // end runs.
  int failure = InjectedError(WriteStep::kOpen, path);
  int fd = -1;
  if (failure == 0) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the fstat check below then refuses.
    fd = ::open(path.c_str(),
                O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0),
                0666);
    if (fd < 0) failure = errno;
  }
  struct stat st {};
  // st.st_size, taken before any write, is the length a failed append is cut back to. Anything
  // that is not a plain file is refused with EINVAL.
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) failure = EINVAL;
  if (failure == 0) {
    uint64_t written = 0;
    failure = WriteFully(fd, bytes.data(), bytes.size(), written, path);
    if (failure == 0) failure = InjectedError(WriteStep::kSync, path);
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (failure == 0) failure = InjectedError(WriteStep::kClose, path);
    // What was appended before the failure goes again: the file stays as it was.
    if (failure != 0 && written > 0) {
      // The truncate's own result is ignored; the earlier failure is the one reported.
      [[maybe_unused]] const int cut = ::ftruncate(fd, st.st_size);
    }
  }
  // A close failure counts only when every earlier step succeeded, so the first error is the one
  // reported.
  if (fd >= 0 && ::close(fd) != 0 && failure == 0) failure = errno;
  if (error != nullptr) *error = failure;
  // Every failure, injected ones included, is reported through Tell().
  if (failure != 0) Tell(path, failure);
  return failure == 0;
}

}  // namespace plenmar
