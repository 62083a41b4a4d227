// Registry values read from the machine-wide registry file.
#include "platform/registry.h"

#include <cstdlib>
#include <fstream>

#include "platform/line_reader.h"
#include "platform/numeric_text.h"

namespace plenmar {

namespace {

// A longer line is cut to this length.
constexpr size_t kLongestLine = 64 * 1024;

// Splits an optional root prefix off a section name.
RegistryRoot RootOf(std::string& section) {
  static const struct {
    const char* prefix;
    RegistryRoot root;
  } kRoots[] = {{"HKEY_LOCAL_MACHINE\\", RegistryRoot::LocalMachine},
                {"HKLM\\", RegistryRoot::LocalMachine},
                {"HKEY_CURRENT_USER\\", RegistryRoot::CurrentUser},
                {"HKCU\\", RegistryRoot::CurrentUser}};
  // Prefixes are matched without regard to case; "HKCU\Software\X" gives CurrentUser and leaves
  // "Software\X". A name without a known prefix is taken as LocalMachine.
  for (const auto& r : kRoots) {
    std::string p = r.prefix;
    if (section.size() >= p.size() && EqualsNoCase(section.substr(0, p.size()), p)) {
      section = section.substr(p.size());
      return r.root;
    }
  }
  return RegistryRoot::LocalMachine;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

RegistryValue ParseValue(const std::string& name, const std::string& text) {
  RegistryValue v;
  v.name = name;
  v.data = text;
  // "dword:" and one to eight hex digits (at most 14 characters). "dword:0000001a" gives 26,
  // stored lowest byte first as 1A 00 00 00; a ninth digit or a non-hex character leaves the value
  // a string holding its whole text.
  if (text.size() > 6 && EqualsNoCase(text.substr(0, 6), "dword:")) {
    unsigned long n = 0;
    bool ok = text.size() <= 14;
    for (size_t i = 6; ok && i < text.size(); ++i) {
      int d = HexDigit(text[i]);
      ok = d >= 0;
      n = n * 16 + static_cast<unsigned long>(d < 0 ? 0 : d);
    }
    if (ok) {
      v.type = RegistryValue::Type::Dword;
      v.data.clear();
      for (int i = 0; i < 4; ++i) v.data.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    }
  } else if (text.size() >= 4 && EqualsNoCase(text.substr(0, 4), "hex:")) {
    std::string bytes;
    bool ok = true;
    size_t i = 4;
    while (ok && i < text.size()) {
      size_t comma = text.find(',', i);
      std::string part =
          Trim(text.substr(i, comma == std::string::npos ? std::string::npos : comma - i));
      ok = !part.empty() && part.size() <= 2;
      if (!ok) break;  // and before its digits are summed, which a long run would overflow
      int value = 0;
      for (char c : part) {
        int d = HexDigit(c);
        ok = ok && d >= 0;
        // A non-hex character clears ok but the byte is still pushed; since ok stays false, the
        // bytes are then dropped and the value stays a string.
        value = value * 16 + (d < 0 ? 0 : d);
      }
      bytes.push_back(static_cast<char>(value));
      if (comma == std::string::npos) break;
      i = comma + 1;
    }
    if (ok) {
      v.type = RegistryValue::Type::Binary;
      v.data = bytes;
    }
  }
  return v;
}

}  // namespace

std::string Registry::DefaultPath() {
  const char* env = std::getenv("PLENMAR_REGISTRY");
  // A variable set to the empty text counts as unset.
  if (env != nullptr && *env != '\0') return env;
  return "/etc/plenmar/registry";
}

bool Registry::OpenKey(RegistryRoot root, const std::string& key,
                       std::vector<RegistryValue>& values) const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  bool found = false, inKey = false;
  std::string line;
  // Line by line in bounded memory: a line too long for any value is cut.
  while (ReadBoundedLine(in, line, kLongestLine)) {
    // The CR of a CR LF end is dropped before trimming.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = Trim(line);
    // Blank lines and lines starting with ';' or '#' after trimming are skipped.
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[' && t.back() == ']') {
      std::string section = Trim(t.substr(1, t.size() - 2));
      RegistryRoot r = RootOf(section);
      // Sections match on root and name without regard to case; values are cleared only at the
      // first match, so a later section of the same name adds to them.
      inKey = r == root && EqualsNoCase(section, key);
      if (inKey && !found) {
        found = true;
        values.clear();
      }
      continue;
    }
    if (!inKey) continue;
    // The value text is taken from the untrimmed line, so blanks after "=" stay in string data;
    // only the name is trimmed.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    values.push_back(ParseValue(Trim(line.substr(0, eq)), line.substr(eq + 1)));
  }
  return found;
}

void ReadRegistryValues(const Registry& registry, RegistryRoot root, const std::string& key,
                        std::vector<std::string>& lines) {
  std::vector<RegistryValue> values;
  // When the key is missing the caller's lines are left as they were.
  if (!registry.OpenKey(root, key, values)) return;
  lines.clear();
  static const char kHex[] = "0123456789ABCDEF";
  for (const RegistryValue& v : values) {
    std::string data;
    if (v.type == RegistryValue::Type::String) {
      data = v.data;
    } else {
      // Non-string data is written as hex bytes, each after a space, without zero padding: the
      // dword 26 gives " 1A 0 0 0".
      for (unsigned char b : v.data) {
        data += ' ';
        if (b >= 16) data += kHex[b >> 4];
        data += kHex[b & 15];
      }
    }
    lines.push_back(v.name + "   " + data);
  }
}

std::string ReadRegistryValue(const Registry& registry, const std::string& name,
                              const std::string& key) {
  std::vector<std::string> lines;
  ReadRegistryValues(registry, RegistryRoot::LocalMachine, key, lines);
  const std::string upperName = ToUpper(name);
  for (const std::string& line : lines) {
    // The first line that begins with the name, in any case, answers; the text after the name's
    // length is trimmed, so "Dir   C:\x" gives "C:\x".
    if (ToUpper(line).rfind(upperName, 0) == 0) return Trim(line.substr(name.size()));
  }
  // Empty when the key or the name is missing.
  return {};
}

}  // namespace plenmar
