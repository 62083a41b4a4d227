// Fuzz target: a settings file of any bytes, then keys written into it; each write must read
// back as written and leave every other key reading as it did.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "platform/profile_file.h"

namespace {

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t end = text.find(at, from);
    parts.push_back(text.substr(from, end - from));
    if (end == std::string::npos) return parts;
    from = end + 1;
  }
}

// The section and key names a plain reading of the file's lines finds, and a few more.
std::vector<std::pair<std::string, std::string>> Probes(const std::string& file) {
  std::vector<std::pair<std::string, std::string>> probes = {{"S", "K"}, {"Options", "Pen"}};
  std::string section;
  for (std::string line : Split(file, '\n')) {
    if (probes.size() > 64) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[' && line.find(']') != std::string::npos) {
      section = line.substr(1, line.find(']') - 1);
    } else if (line.find('=') != std::string::npos) {
      // A name with a CR in it is not one the reader sees: a lone CR ends its line.
      const std::string key = line.substr(0, line.find('='));
      if ((section + key).find('\r') == std::string::npos) probes.emplace_back(section, key);
    }
  }
  return probes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  const std::string dir = fuzz::Scratch();
  // The file, then up to four writes "section\1key\1value", each after a zero byte.
  const std::vector<std::string> parts =
      Split(std::string(reinterpret_cast<const char*>(data), size), '\0');
  const std::string path = dir + "roundtrip.ini";
  fuzz::WriteFile(path, parts[0]);
  const ProfileFile file(path);
  const std::vector<std::pair<std::string, std::string>> probes = Probes(parts[0]);
  for (size_t i = 1; i < parts.size() && i <= 4; ++i) {
    const std::vector<std::string> w = Split(parts[i], '\1');
    if (w.size() != 3) continue;
    std::vector<std::optional<std::string>> before;
    for (const auto& [s, k] : probes) before.push_back(file.Read(s, k));
    if (!file.Write(w[0], w[1], w[2])) continue;
    // What the written line reads as on its own: the reader trims and unquotes values.
    const std::string alone = dir + "alone.ini";
    fuzz::WriteFile(alone, "[" + w[0] + "]\r\n" + w[1] + "=" + w[2] + "\r\n");
    const std::optional<std::string> expected = ProfileFile(alone).Read(w[0], w[1]);
    if (file.Read(w[0], w[1]) != expected) {
      std::fprintf(stderr, "the written key does not read back as written: [%s] %s reads %s\n",
                   w[0].c_str(), w[1].c_str(), file.Read(w[0], w[1]).value_or("(none)").c_str());
      std::abort();
    }
    for (size_t p = 0; p < probes.size(); ++p) {
      const auto& [s, k] = probes[p];
      // The key just written, under any spelling the reader takes as the same, may change.
      const std::string sectionKey = "[" + s + "]\r\n" + k + "=probe\r\n";
      fuzz::WriteFile(dir + "probe.ini", sectionKey);
      if (ProfileFile(dir + "probe.ini").Read(w[0], w[1]).has_value()) continue;
      if (file.Read(s, k) != before[p]) {
        std::fprintf(stderr, "a write changed another key: [%s] %s\n", s.c_str(), k.c_str());
        std::abort();
      }
    }
  }
  return 0;
}
