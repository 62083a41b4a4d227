// Machine-wide registry values, kept in a text file: sections name key paths
// ("[Software\Plenmar\Ostrelund]", optionally behind a root such as "HKEY_CURRENT_USER\"),
// lines are name=value in value order. "dword:0000002a" and "hex:01,ff" values hold
// numbers and raw bytes; any other value is a string.
#pragma once

#include <string>
#include <vector>

namespace plenmar {

enum class RegistryRoot { LocalMachine, CurrentUser };

struct RegistryValue {
  enum class Type { String, Binary, Dword };
  std::string name;
  Type type = Type::String;
  std::string data;  // the string, or the raw bytes in stored order
};

class Registry {
 public:
  explicit Registry(std::string path) : path_(std::move(path)) {}

  // $PLENMAR_REGISTRY when set, else /etc/plenmar/registry.
  static std::string DefaultPath();

  const std::string& path() const { return path_; }

  // Reads the values of a key; false when the file or the key does not exist.
  bool OpenKey(RegistryRoot root, const std::string& key, std::vector<RegistryValue>& values) const;

 private:
  std::string path_;
};

// One text line per value of the key: name, three blanks, the data as text (a string as it
// stands, bytes and numbers as " XX" per byte in hexadecimal). The list is left as it was
// when the key cannot be opened.
void ReadRegistryValues(const Registry& registry, RegistryRoot root, const std::string& key,
                        std::vector<std::string>& lines);

// The first value of a local-machine key whose name begins with `name` (case ignored), with
// the name cut off and blanks trimmed; empty when there is none.
std::string ReadRegistryValue(const Registry& registry, const std::string& name,
                              const std::string& key);

}  // namespace plenmar
