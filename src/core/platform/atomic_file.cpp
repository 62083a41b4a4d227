// Whole-file writes through a temporary file and a rename.
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace plenmar {

namespace {

constexpr int kNameAttempts = 16;

std::string RandomSuffix(std::mt19937_64& rng) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s(12, '0');
  for (char& c : s) c = kDigits[rng() % (sizeof(kDigits) - 1)];
  return s;
}

}  // namespace

bool WriteFileReplacing(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string name = target.filename().string();
  if (name.empty()) return false;

  std::random_device seed;
  std::mt19937_64 rng((uint64_t{seed()} << 32) ^ seed());
  fs::path tmp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < kNameAttempts && f == nullptr; ++attempt) {
    tmp = target.parent_path() / ("." + name + "." + RandomSuffix(rng) + ".tmp");
    // Exclusive creation: never reuse, or write through, a file someone else put there.
    errno = 0;
    f = std::fopen(tmp.string().c_str(), "wbx");
    if (f == nullptr && errno != EEXIST) return false;
  }
  if (f == nullptr) return false;

  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) {
    fs::rename(tmp, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(tmp, ec);
  return ok;
}

}  // namespace plenmar
