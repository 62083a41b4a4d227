// Reads a text file line by line in blocks, so that a drawing is never held whole in memory.
#pragma once

#include <cstdio>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace plenmar {

class LineReader {
 public:
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The errno of a failed open; 0 when the file is open.
  int openError() const { return openError_; }
  // The next line without its ending (CR LF, LF or a lone CR); false at the end of the file or
  // once a read has failed. The view lasts until the next call.
  bool Next(std::string_view& line);
  // The errno of a failed read (EIO when the platform gave none); 0 when every read succeeded.
  int readError() const { return readError_; }

 private:
  // Appends the next block to the buffer; false when nothing more comes.
  bool Fill();

  std::FILE* file_ = nullptr;
  int openError_ = 0;
  int readError_ = 0;
  bool atEnd_ = false;
  // Read but not yet returned: [pos_, size_) of the buffer, which is never zero-filled.
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t size_ = 0;
  size_t pos_ = 0;
};

// The next line of `in`, without its LF, into `line`; false at the end. Only the first
// `maxBytes` of a longer line are kept and the rest is skipped, so that a file of one huge line
// is read in bounded memory. With `unit` 2 the text is UTF-16 (LF is a two-byte unit, high byte
// first unless `little`), and a line is cut at a whole unit.
bool ReadBoundedLine(std::istream& in, std::string& line, size_t maxBytes, int unit = 1,
                     bool little = true);

// The whole of a small file into `out`; the errno of a failure (what was read stays in `out`).
int ReadWholeFile(const std::string& path, std::string& out);

}  // namespace plenmar
