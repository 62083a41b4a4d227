// Block-wise line reading with the read errors kept as numbers instead of exceptions.
#include "platform/line_reader.h"

#include <cerrno>

namespace plenmar {

namespace {
constexpr size_t kBlock = 1 << 20;
}

LineReader::LineReader(const std::string& path) {
  errno = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) openError_ = errno != 0 ? errno : ENOENT;
}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::Fill() {
  if (file_ == nullptr || atEnd_ || readError_ != 0) return false;
  if (pos_ > 0) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  const size_t old = buffer_.size();
  buffer_.resize(old + kBlock);
  errno = 0;
  const size_t got = std::fread(buffer_.data() + old, 1, kBlock, file_);
  buffer_.resize(old + got);
  if (got < kBlock) {
    if (std::ferror(file_)) {
      readError_ = errno != 0 ? errno : EIO;
    } else {
      atEnd_ = true;
    }
  }
  return got > 0;
}

bool LineReader::Next(std::string_view& line) {
  size_t known = 0;  // bytes after pos_ already searched for a line end
  for (;;) {
    const size_t end = buffer_.find_first_of("\r\n", pos_ + known);
    // A CR at the end of the block may be the first half of a CR LF: look at the next block.
    if (end != std::string::npos &&
        (buffer_[end] == '\n' || end + 1 < buffer_.size() || atEnd_ || readError_ != 0)) {
      line = std::string_view(buffer_).substr(pos_, end - pos_);
      pos_ = end + 1;
      if (buffer_[end] == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
      return true;
    }
    known = (end == std::string::npos ? buffer_.size() : end) - pos_;
    if (!Fill() && end == std::string::npos) break;
  }
  // What is left is a last line without an ending; after a failed read it is incomplete.
  if (readError_ != 0 || pos_ >= buffer_.size()) return false;
  line = std::string_view(buffer_).substr(pos_);
  pos_ = buffer_.size();
  return true;
}

int ReadWholeFile(const std::string& path, std::string& out) {
  out.clear();
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return errno != 0 ? errno : ENOENT;
  int error = 0;
  char block[1 << 16];
  for (;;) {
    errno = 0;
    const size_t got = std::fread(block, 1, sizeof block, f);
    out.append(block, got);
    if (got < sizeof block) {
      if (std::ferror(f)) error = errno != 0 ? errno : EIO;
      break;
    }
  }
  std::fclose(f);
  return error;
}

}  // namespace plenmar
