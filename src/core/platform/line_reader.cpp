// Block-wise line reading with the read errors kept as numbers instead of exceptions.
#include "platform/line_reader.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace plenmar {

namespace {

constexpr size_t kBlock = 1 << 20;

// The first CR or LF at or after `from`, or npos. Eight bytes are looked at in one step: a
// line of a drawing is some forty bytes, and the line end is looked for in every one.
size_t FindLineEnd(std::string_view text, size_t from) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const auto hasZeroByte = [](uint64_t w) { return ((w - kOnes) & ~w & kHighs) != 0; };
  size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    if (hasZeroByte(word ^ (kOnes * '\n')) || hasZeroByte(word ^ (kOnes * '\r'))) break;
  }
  for (; i < text.size(); ++i)
    if (text[i] == '\n' || text[i] == '\r') return i;
  return std::string_view::npos;
}

}  // namespace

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
    std::memmove(buffer_.get(), buffer_.get() + pos_, size_ - pos_);
    size_ -= pos_;
    pos_ = 0;
  }
  if (size_ == capacity_) {
    // One line fills the buffer: room for more of it.
    const size_t grown = capacity_ == 0 ? kBlock : capacity_ * 2;
    auto bigger = std::make_unique_for_overwrite<char[]>(grown);
    if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
    buffer_ = std::move(bigger);
    capacity_ = grown;
  }
  const size_t room = capacity_ - size_;
  errno = 0;
  const size_t got = std::fread(buffer_.get() + size_, 1, room, file_);
  size_ += got;
  if (got < room) {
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
    const std::string_view text(buffer_.get(), size_);
    const size_t end = FindLineEnd(text, pos_ + known);
    // A CR at the end of the block may be the first half of a CR LF: look at the next block.
    if (end != std::string_view::npos &&
        (text[end] == '\n' || end + 1 < size_ || atEnd_ || readError_ != 0)) {
      line = text.substr(pos_, end - pos_);
      pos_ = end + 1;
      if (text[end] == '\r' && pos_ < size_ && text[pos_] == '\n') ++pos_;
      return true;
    }
    known = (end == std::string_view::npos ? size_ : end) - pos_;
    if (!Fill() && end == std::string_view::npos) break;
  }
  // What is left is a last line without an ending; after a failed read it is incomplete.
  if (readError_ != 0 || pos_ >= size_) return false;
  line = std::string_view(buffer_.get() + pos_, size_ - pos_);
  pos_ = size_;
  return true;
}

bool ReadBoundedLine(std::istream& in, std::string& line, size_t maxBytes, int unit, bool little) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  if (buf == nullptr || !in.good()) return false;
  const size_t keep = unit == 2 ? maxBytes & ~size_t{1} : maxBytes;
  bool any = false;
  for (;;) {
    char bytes[2];
    int got = 0;
    for (; got < unit; ++got) {
      const int c = buf->sbumpc();
      if (c == std::char_traits<char>::eof()) break;
      bytes[got] = static_cast<char>(c);
    }
    if (got < unit) {
      // A last odd byte of UTF-16 is kept with the line, as the whole-file reading keeps it.
      if (got > 0 && line.size() < keep + 1) line.push_back(bytes[0]);
      in.setstate(any || got > 0 ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
      return any || got > 0;
    }
    any = true;
    const bool lineFeed = unit == 1 ? bytes[0] == '\n'
                                    : (little ? bytes[0] == '\n' && bytes[1] == '\0'
                                              : bytes[0] == '\0' && bytes[1] == '\n');
    if (lineFeed) return true;
    if (line.size() + static_cast<size_t>(unit) <= keep)
      line.append(bytes, static_cast<size_t>(unit));
  }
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
