// What the About box tells of the computer: memory, processor, screen and system version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plenmar {

struct SystemInfo {
  std::optional<uint64_t> totalMemory;      // bytes
  std::optional<uint64_t> availableMemory;  // bytes
  std::optional<int> processorType;         // 8664 for x86-64, 586 for x86
  std::string processorName;
  std::optional<int> screenWidth;  // pixels
  std::optional<int> screenHeight;
  std::string osName;  // the distribution's name and version
  std::string osVersion;
  std::string kernelName, kernelRelease, kernelVersion;
};

// Reads /proc/meminfo, /proc/cpuinfo, /etc/os-release and uname; the screen is left to the
// window layer. `root` is prefixed to the file paths (tests).
SystemInfo ReadSystemInfo(const std::string& root = "");

}  // namespace plenmar
