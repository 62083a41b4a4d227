// Shared helpers of the core tests.
#include "test_support.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace plenmar::test {

ScratchDir::ScratchDir() {
  // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the directory, so
  // the buffer must be writable, as data() is.
  std::string tmpl = (std::filesystem::temp_directory_path() / "plenmar-test-XXXXXX").string();
  char* made = ::mkdtemp(tmpl.data());
  dir_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // Owner permissions are added first so remove_all can enter folders a test made read-only; the
  // error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dir_, ec);
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes exact; a file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  // Truncation replaces any existing content, and binary mode writes newlines unchanged.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace plenmar::test
