// System facts for the About box.
#include "platform/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>

#include "platform/numeric_text.h"

namespace plenmar {

namespace {

std::optional<uint64_t> MemInfoKb(const std::string& path, std::string_view key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Only a line whose key is exactly `key` followed by ':' matches, so a longer key sharing the
    // prefix is passed over; a parsed value of 2048 (kilobytes) gives 2097152 bytes, a negative or
    // unparsed one is skipped and the search goes on, and a missing file gives nothing.
    if (line.rfind(key, 0) == 0 && line.size() > key.size() && line[key.size()] == ':') {
      auto n = Num(line.substr(key.size() + 1));
      if (n && *n >= 0) return static_cast<uint64_t>(*n) * 1024;
    }
  }
  return std::nullopt;
}

std::string Unquote(std::string v) {
  // One pair of matching quotes, single or double, is stripped; a lone or mismatched quote is kept
  // as it stands.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

SystemInfo ReadSystemInfo(const std::string& root) {
  SystemInfo info;
  info.totalMemory = MemInfoKb(root + "/proc/meminfo", "MemTotal");
  info.availableMemory = MemInfoKb(root + "/proc/meminfo", "MemAvailable");
  {
    std::ifstream in(root + "/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
      // Only the first "model name" line is used; the break ends the search even when that line
      // has no colon.
      if (line.rfind("model name", 0) == 0) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) info.processorName = Trim(line.substr(colon + 1));
        break;
      }
    }
  }
  {
    std::ifstream in(root + "/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
      // 12 and 11 are the prefixes' lengths; a later line with the same key replaces an earlier
      // one.
      if (line.rfind("PRETTY_NAME=", 0) == 0) info.osName = Unquote(line.substr(12));
      if (line.rfind("VERSION_ID=", 0) == 0) info.osVersion = Unquote(line.substr(11));
    }
  }
  struct utsname u {};
  if (::uname(&u) == 0) {
    info.kernelName = u.sysname;
    info.kernelRelease = u.release;
    info.kernelVersion = u.version;
    const std::string machine = u.machine;
    // Any other machine name leaves processorType empty.
    if (machine == "x86_64") info.processorType = 8664;
    if (machine == "i386" || machine == "i586" || machine == "i686") info.processorType = 586;
  }
  return info;
}

}  // namespace plenmar
