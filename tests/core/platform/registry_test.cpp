// Tests of the registry readers over the registry file.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace plenmar {
namespace {

// Sections are key paths, some with a root prefix and one without. Values are plain text, "dword:"
// numbers or "hex:" byte lists.
const char* const kRegistry =
    "; machine-wide values\n"
    "[Software\\Plenmar\\Ostrelund]\n"
    "INIFile=/opt/plenmar/settings\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\n"
    "VersionNumber=4.10\n"
    "Version=Windows 98\n"
    "Flags=dword:0001002a\n"
    "Blob=hex:00,ff,0a\n"
    "[HKEY_CURRENT_USER\\Software\\Plenmar\\Ostrelund]\n"
    "INIFile=/home/user/settings\n";

TEST(Registry, ReadsTheSettingsFolderValue) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"), kRegistry);
  Registry reg(dir.path("registry"));
  // The root-less section answers this look-up. The HKEY_CURRENT_USER section with the same path
  // is never consulted.
  EXPECT_EQ(ReadRegistryValue(reg, "INIFile", "Software\\Plenmar\\Ostrelund"),
            "/opt/plenmar/settings");
  // Value names and key paths both match regardless of case.
  EXPECT_EQ(ReadRegistryValue(reg, "inifile", "SOFTWARE\\plenmar\\ostrelund"),
            "/opt/plenmar/settings");
  // A value that is not there reads as an empty string.
  EXPECT_EQ(ReadRegistryValue(reg, "Missing", "Software\\Plenmar\\Ostrelund"), "");
}

TEST(Registry, ValueNamesMatchOnTheirBeginning) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"), kRegistry);
  Registry reg(dir.path("registry"));
  // "VersionNumber" comes first, so it answers "Version" with its name's tail left on.
  EXPECT_EQ(ReadRegistryValue(reg, "Version", "Software\\Microsoft\\Windows\\CurrentVersion"),
            "Number   4.10");
}

TEST(Registry, LinesShowNumbersAndBytesInHex) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"), kRegistry);
  Registry reg(dir.path("registry"));
  std::vector<std::string> lines;
  ReadRegistryValues(reg, RegistryRoot::LocalMachine,
                     "Software\\Microsoft\\Windows\\CurrentVersion", lines);
  // The four values are listed in file order. Each line is the name, three blanks, then the value;
  // decoded numbers and bytes each carry one more leading blank.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "VersionNumber   4.10");
  // The dword 0001002a is listed as its four bytes, lowest first: 2A, 00, 01, 00, each in
  // upper-case hex with no leading zero.
  EXPECT_EQ(lines[2], "Flags    2A 0 1 0");
  // "hex:00,ff,0a" is listed byte by byte as 0, FF and A.
  EXPECT_EQ(lines[3], "Blob    0 FF A");
}

// A byte of more than two digits is no byte: the value stays text. Its digits were once summed
// anyway, which overflowed.
TEST(Registry, ALongHexByteLeavesTheValueAsText) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"), "[Key]\nBlob=hex:123456789\n");
  Registry reg(dir.path("registry"));
  std::vector<std::string> lines;
  ReadRegistryValues(reg, RegistryRoot::LocalMachine, "Key", lines);
  ASSERT_EQ(lines.size(), 1u);
  // The undecoded value keeps the three-blank gap of a text value.
  EXPECT_EQ(lines[0], "Blob   hex:123456789");
}

TEST(Registry, RootsAreKeptApart) {
  test::ScratchDir dir;
  test::WriteFile(dir.path("registry"), kRegistry);
  Registry reg(dir.path("registry"));
  std::vector<std::string> lines;
  ReadRegistryValues(reg, RegistryRoot::CurrentUser, "Software\\Plenmar\\Ostrelund", lines);
  ASSERT_EQ(lines.size(), 1u);
  // Only the HKEY_CURRENT_USER section answers for the CurrentUser root, so the machine-wide value
  // stays out.
  EXPECT_EQ(lines[0], "INIFile   /home/user/settings");
}

TEST(Registry, AKeyThatCannotBeOpenedLeavesTheListAlone) {
  test::ScratchDir dir;
  std::vector<std::string> lines = {"kept"};
  // A registry file that does not exist adds nothing to the list and removes nothing from it.
  ReadRegistryValues(Registry(dir.path("none")), RegistryRoot::LocalMachine, "Software", lines);
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
  test::WriteFile(dir.path("registry"), kRegistry);
  // An existing file without the asked-for key leaves the list unchanged as well.
  ReadRegistryValues(Registry(dir.path("registry")), RegistryRoot::LocalMachine, "Software\\X",
                     lines);
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
  // A single-value read from a missing file gives an empty string.
  EXPECT_EQ(ReadRegistryValue(Registry(dir.path("none")), "INIFile", "Software"), "");
}

}  // namespace
}  // namespace plenmar
