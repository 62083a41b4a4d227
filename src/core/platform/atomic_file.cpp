// Whole-file writes through a temporary file and a rename.
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdint>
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

bool ReplacingFile::Open(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string name = target.filename().string();
  if (name.empty() || file_ != nullptr) return false;
  std::random_device seed;
  std::mt19937_64 rng((uint64_t{seed()} << 32) ^ seed());
  for (int attempt = 0; attempt < kNameAttempts && file_ == nullptr; ++attempt) {
    const fs::path tmp = target.parent_path() / ("." + name + "." + RandomSuffix(rng) + ".tmp");
    // Exclusive creation: never reuse, or write through, a file someone else put there.
    errno = 0;
    file_ = std::fopen(tmp.string().c_str(), "wbx");
    if (file_ == nullptr && errno != EEXIST) return false;
    if (file_ != nullptr) tmp_ = tmp.string();
  }
  target_ = path;
  ok_ = file_ != nullptr;
  return ok_;
}

void ReplacingFile::Write(std::string_view bytes) {
  if (!ok() || bytes.empty()) return;
  ok_ = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool ReplacingFile::Commit() {
  if (file_ == nullptr) return false;
  bool ok = ok_ && std::fflush(file_) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  std::error_code ec;
  if (ok) {
    std::filesystem::rename(tmp_, target_, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(tmp_, ec);
  tmp_.clear();
  return ok;
}

ReplacingFile::~ReplacingFile() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  std::error_code ec;
  std::filesystem::remove(tmp_, ec);
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes) {
  ReplacingFile f;
  if (!f.Open(path)) return false;
  f.Write(bytes);
  return f.Commit();
}

}  // namespace plenmar
