// Shared helpers of the core tests: a clock the test sets and a scratch folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui.h"

namespace plenmar::test {

// A clock the test sets; with a step it moves on by that much at every reading.
class ManualClock : public Clock {
 public:
  double now = 0;
  double step = 0;
  double SecondsSinceMidnight() override {
    const double t = now;
    now += step;
    return t;
  }
};

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string path(const std::string& name = "") const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

}  // namespace plenmar::test
