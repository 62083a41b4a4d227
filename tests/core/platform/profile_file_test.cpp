// Tests of the settings-file rules: case-blind look-up, trimming, the 254-character cut, files
// as the other programs write them (stray CRs, byte-order marks, bare keys, broken headers),
// and writes that keep the rest of the file.
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "settings/settings.h"
#include "test_support.h"

namespace plenmar {
namespace {

using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;
using namespace std::string_literals;

// A text as UTF-16 bytes behind its byte-order mark.
std::string Utf16(std::u16string_view text, bool little) {
  // The byte-order mark comes first: FF FE for little-endian, FE FF for big-endian.
  std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t u : text) {
    // Each char16_t is split into its two bytes, low byte first for little-endian. Units are
    // written one at a time, so a lone surrogate such as 0xD800 passes through unpaired.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += little ? lo : hi;
    out += little ? hi : lo;
  }
  return out;
}

TEST(ProfileFile, LooksUpSectionsAndKeysWithoutRegardToCase) {
  ScratchDir dir;
  WriteFile(dir.path("p.ini"),
            "; shared with the drawing program\r\n"
            "[Options]\r\n"
            "  ZoomDotted =  1  \r\n"
            "FontName=\"Courier New\"\r\n"
            "Empty=\r\n"
            "[options]\r\n"
            "Later=ignored\n"
            "[Korvellaplane]\n"
            "Scale=5\n");
  ProfileFile f(dir.path("p.ini"));
  // Section and key match whatever their case, and the value "  1  " is read with its blanks
  // trimmed.
  EXPECT_EQ(f.Read("OPTIONS", "zoomdotted"), "1");
  // A pair of double quotes around a value is removed.
  EXPECT_EQ(f.Read("Options", "FontName"), "Courier New");
  EXPECT_EQ(f.Read("Options", "Empty"), "");
  EXPECT_FALSE(f.Read("Options", "Missing"));
  // The second section spelled "[options]" is never searched, because the first section of a name
  // wins.
  EXPECT_FALSE(f.Read("Options", "Later")) << "only the first section of a name counts";
  // "[Korvellaplane]" is still found after the ignored duplicate section, in lines ended by LF
  // alone.
  EXPECT_EQ(f.Read("korvellaplane", "scale"), "5") << "LF endings read as well";
  EXPECT_FALSE(f.Read("Nowhere", "Scale"));
  // A file that does not exist reads as a missing key, not as an error.
  EXPECT_FALSE(ProfileFile(dir.path("missing.ini")).Read("Options", "Scale"));
}

// One read and one write of a file as the other programs may leave it; `after` is the file's
// bytes after the write, nullopt when the write must be refused and the file left as it was.
struct FileCase {
  const char* what;
  std::string file;
  const char* section;
  const char* key;
  // nullopt means the key must not be found at all. An empty string would mean found with an empty
  // value.
  std::optional<std::string> read;
  const char* writeSection;
  const char* writeKey;
  const char* writeValue;
  std::optional<std::string> after;
};

// Rules these cases pin down. A header without its closing bracket is no section, so a write to
// that name appends a new section after a blank line. A bare key line hides the key from reads,
// but a write replaces it in place. UTF-16 files are written back as UTF-16 in the same byte
// order, with text passed through the code page, so U+20AC reads as 0x80. Writes are refused for
// UTF-16 of odd size, values holding a lone CR, and keys that would read back as headers. Lone CRs
// become CR LF once the file is written.
const FileCase kFileCases[] = {
    {"a stray CR before CR LF", "[S]\r\nK=1\r\r\n", "S", "K", "1", "S", "X", "2",
     "[S]\r\nK=1\r\nX=2\r\n"},
    {"a NUL ends the value", "[S]\r\nK=a\0b\r\n"s, "S", "K", "a", "S", "X", "2",
     "[S]\r\nK=a\0b\r\nX=2\r\n"s},
    {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[S]\r\nK=1\r\n", "S", "K", "1", "S", "X", "2",
     "\xEF\xBB\xBF[S]\r\nK=1\r\nX=2\r\n"},
    {"UTF-8 text comes and goes in the code page",
     "\xEF\xBB\xBF[S]\r\nK=Caf\xC3\xA9 \xE2\x82\xAC\r\n", "S", "K", "Caf\xE9 \x80", "S", "K",
     "\xE9t\xE9", "\xEF\xBB\xBF[S]\r\nK=\xC3\xA9t\xC3\xA9\r\n"},
    {"a bare line is its key, without a value", "[A]\r\nX\r\n", "A", "X", std::nullopt, "A", "X",
     "1", "[A]\r\nX=1\r\n"},
    {"a bare line is the first line of its key", "[A]\r\nX\r\nX=5\r\n", "A", "X", std::nullopt, "A",
     "X", "1", "[A]\r\nX=1\r\nX=5\r\n"},
    {"a header without its bracket", "[S\r\nK=1\r\n", "S", "K", std::nullopt, "S", "K", "2",
     "[S\r\nK=1\r\n\r\n[S]\r\nK=2\r\n"},
    {"keys after a broken header stay in the section before", "[A]\r\n[S\r\nK=1\r\n", "A", "K", "1",
     "A", "Y", "2", "[A]\r\n[S\r\nK=1\r\nY=2\r\n"},
    {"lines ended by a lone CR", "[S]\rK=1\rJ=2", "S", "J", "2", "S", "X", "3",
     "[S]\r\nK=1\r\nJ=2\r\nX=3\r\n"},
    {"UTF-16 little-endian", Utf16(u"[S]\r\nK=1\r\n", true), "S", "K", "1", "S", "X", "2",
     Utf16(u"[S]\r\nK=1\r\nX=2\r\n", true)},
    {"UTF-16 big-endian in the code page",
     Utf16(u"[S]\r\nK=\u20AC"
           u"5\r\n",
           false),
     "S", "K",
     "\x80"
     "5",
     "S", "K", "\xA3", Utf16(u"[S]\r\nK=\u00A3\r\n", false)},
    {"UTF-16 the code page lacks reads as ?, and stays in the file",
     Utf16(u"; \u4E2D\xD800\r\n[S]\r\nK=\u4E2D\r\n", true), "S", "K", "?", "S", "X", "1",
     Utf16(u"; \u4E2D\xD800\r\n[S]\r\nK=\u4E2D\r\nX=1\r\n", true)},
    {"UTF-16 of an odd size is read but not written", Utf16(u"[S]\r\nK=1\r\n", true) + "x", "S",
     "K", "1", "S", "X", "2", std::nullopt},
    {"queried names trimmed, Ctrl-Z trimmed", "[S]\r\nK=1\x1a\r\n", " S\t", "K\x1a", "1", " S ",
     " X ", "2", "[S]\r\nK=1\x1a\r\nX=2\r\n"},
    {"the first section and the first key win", "[S]\r\nK=1\r\nK=2\r\n[s]\r\nK=3\r\n", "s", "k",
     "1", "S", "X", "4", "[S]\r\nK=1\r\nK=2\r\nX=4\r\n[s]\r\nK=3\r\n"},
    {"no inline comments; quotes only in pairs", "[S]\r\nK=\"a\" ; note\r\n", "S", "K",
     "\"a\" ; note", "S", "K", "b", "[S]\r\nK=b\r\n"},
    {"one quote stays", "[S]\r\nK='x\r\n", "S", "K", "'x", "S", "K", "y", "[S]\r\nK=y\r\n"},
    {"a lone CR in a written value is refused", "[S]\r\nK=1\r\n", "S", "K", "1", "S", "K", "2\r[T]",
     std::nullopt},
    {"a key that would read back as a header is refused", "[S]\r\nK=1\r\n", "S", "K", "1", "S",
     "[S]", "1", std::nullopt},
    {"so is one whose value closes the bracket", "[S]\r\nK=1\r\n", "S", "K", "1", "S", "[T", "x]",
     std::nullopt},
    {"a byte-order mark inside the file is text, not part of a header",
     "K=1\r\n\xEF\xBB\xBF[S]\r\nK=2\r\n", "S", "K", std::nullopt, "S", "K", "3",
     "K=1\r\n\xEF\xBB\xBF[S]\r\nK=2\r\n\r\n[S]\r\nK=3\r\n"},
    {"a bracket inside a key is kept", "[S]\r\nK=1\r\n", "S", "K", "1", "S", "a[1]", "2",
     "[S]\r\nK=1\r\na[1]=2\r\n"},
};

TEST(ProfileFile, FilesAsTheOtherProgramsWriteThem) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.what);
    // Each case writes its own starting bytes over the same path, so no case sees what an earlier
    // case left behind.
    WriteFile(path, c.file);
    const ProfileFile f(path);
    EXPECT_EQ(f.Read(c.section, c.key), c.read);
    // Write must return true exactly when the case expects a resulting file.
    EXPECT_EQ(f.Write(c.writeSection, c.writeKey, c.writeValue), c.after.has_value());
    // A refused write must leave the original bytes untouched.
    EXPECT_EQ(ReadFile(path), c.after.value_or(c.file));
    if (c.after) {
      // The same object f, built before the write, must read the new value back.
      EXPECT_EQ(f.Read(c.writeSection, c.writeKey), c.writeValue);
    }
  }
}

TEST(ProfileFile, SettingsReadsStopAt254Characters) {
  ScratchDir dir;
  WriteFile(dir.path("s.ini"), "[Korvellaplane]\r\nRecent=" + std::string(300, 'r') + "\r\n");
  SettingsFile s(dir.path("s.ini"));
  // The 300-character value is read as its first 254 characters.
  EXPECT_EQ(s.ReadSetting("Korvellaplane", "Recent").size(), 254u);
  // A missing setting reads as an empty string.
  EXPECT_EQ(s.ReadSetting("Korvellaplane", "Nothing"), "");
}

TEST(ProfileFile, WriteReplacesTheKeyAndKeepsEverythingElse) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  WriteFile(path, "; comment\r\n[Options]\r\nA=1\r\nB=2\r\n\r\n[Korvellaplane]\r\nScale=2\r\n");
  ProfileFile f(path);
  // The key is found regardless of case, and the line is rewritten in place with the new spelling:
  // "B=2" becomes "b=20".
  ASSERT_TRUE(f.Write("options", "b", "20"));
  // A new key goes at the end of its section, before the blank line that ends the section.
  ASSERT_TRUE(f.Write("Options", "C", "3"));
  // A new section is appended at the end of the file, after a blank line.
  ASSERT_TRUE(f.Write("Login", "CurrentUser", "Bob"));
  EXPECT_EQ(ReadFile(path),
            "; comment\r\n[Options]\r\nA=1\r\nb=20\r\nC=3\r\n\r\n[Korvellaplane]\r\nScale=2\r\n"
            "\r\n[Login]\r\nCurrentUser=Bob\r\n");
}

// Writing many keys at once must leave the file exactly as writing them one by one would.
TEST(ProfileFile, WriteAllEqualsOneWriteAfterAnother) {
  test::ScratchDir dir;
  // "bad=key" holds '=' and is refused. "NAME0" matches the "Name0" written just before it
  // regardless of case, so the file ends with NAME0=B in that line's place.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Name0", "A"}, {"Colour0", "3"}, {"bad=key", "1"}, {"NAME0", "B"}, {"LayerOn", "2"}};
  // The second file: UTF-16 with a broken header, a bare key and lone CRs.
  const std::string starts[] = {"[Other]\r\na=1\r\n[layer]\r\nname0=x\r\n\r\n[Tail]\r\nb=2\r\n",
                                Utf16(u"[Layer\r\n[layer]\rname0\r\n\r\n[Tail]\rb=2", true)};
  for (const std::string& start : starts) {
    test::WriteFile(dir.path("one.ini"), start);
    test::WriteFile(dir.path("all.ini"), start);
    // The reference file: one Write per entry, each entry through a fresh ProfileFile.
    for (const auto& [k, v] : entries) ProfileFile(dir.path("one.ini")).Write("Layer", k, v);
    // WriteAll reports false because one entry is refused, yet the file must still come out equal
    // to the one-by-one result, which holds every other entry.
    EXPECT_FALSE(ProfileFile(dir.path("all.ini")).WriteAll("Layer", entries));  // "bad=key"
    EXPECT_EQ(test::ReadFile(dir.path("all.ini")), test::ReadFile(dir.path("one.ini")));
  }
  // The UTF-16 start ends like this: "[Layer" without its bracket is no section, "[layer]" matches
  // "Layer", the bare "name0" is replaced, lone CRs become CR LF, and the file keeps its
  // little-endian mark.
  EXPECT_EQ(
      test::ReadFile(dir.path("all.ini")),
      Utf16(u"[Layer\r\n[layer]\r\nNAME0=B\r\nColour0=3\r\nLayerOn=2\r\n\r\n[Tail]\r\nb=2\r\n",
            true));
  ProfileFile(dir.path("new.ini")).WriteAll("Layer", {{"Name1", "C"}});
  // WriteAll on a missing file creates it with just this section, in CR LF lines.
  EXPECT_EQ(test::ReadFile(dir.path("new.ini")), "[Layer]\r\nName1=C\r\n");
  // Nothing to write leaves no file behind.
  EXPECT_FALSE(ProfileFile(dir.path("none.ini")).WriteAll("Layer", {{"bad=key", "1"}}));
  // When every entry is refused, no file is created.
  EXPECT_FALSE(std::filesystem::exists(dir.path("none.ini")));
}

TEST(ProfileFile, WriteCreatesTheFile) {
  ScratchDir dir;
  const std::string path = dir.path("new.ini");
  ASSERT_TRUE(ProfileFile(path).Write("Options", "BarLeft", "1"));
  // A new file holds only the section header and the key, each line ending in CR LF.
  EXPECT_EQ(ReadFile(path), "[Options]\r\nBarLeft=1\r\n");
}

TEST(ProfileFile, FailedWritesReportFailureAndLoseNothing) {
  ScratchDir dir;
  // A folder that does not exist makes Write fail instead of creating the folders.
  EXPECT_FALSE(ProfileFile(dir.path("no/such/folder/x.ini")).Write("S", "K", "V"));

  const std::string path = dir.path("ro.ini");
  WriteFile(path, "[S]\r\nK=old\r\n");
  ::chmod(path.c_str(), 0444);
  // The read-only checks are skipped when running as root, which can write the file regardless of
  // its mode.
  if (::geteuid() != 0) {
    EXPECT_FALSE(ProfileFile(path).Write("S", "K", "new"));
    EXPECT_EQ(ReadFile(path), "[S]\r\nK=old\r\n");
    // A file that cannot be read is not replaced by one holding only the new key.
    ::chmod(path.c_str(), 0200);
    // With mode 0200 the file can be written but not read. Write must fail rather than replace the
    // file with one holding only the new key.
    EXPECT_FALSE(ProfileFile(path).Write("S", "K", "new"));
    ::chmod(path.c_str(), 0644);
    // The check runs after read permission is given back with chmod 0644, so ReadFile can see that
    // the old contents survived.
    EXPECT_EQ(ReadFile(path), "[S]\r\nK=old\r\n");
  }
}

TEST(ProfileFile, WriteRefusesTextThatWouldAddLines) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  WriteFile(path, "[Korvellaplane]\r\nRecent=a\r\n");
  ProfileFile f(path);
  // A value containing CR LF would add a section and key of its own, so the whole write is
  // refused.
  EXPECT_FALSE(f.Write("Korvellaplane", "Recent", "x\r\n[Options]\r\nAppPath=/evil"));
  // A key containing '=' is refused.
  EXPECT_FALSE(f.Write("Korvellaplane", "Re=cent", "x"));
  // A section name containing ']' is refused.
  EXPECT_FALSE(f.Write("Korvel]laplane", "Recent", "x"));
  EXPECT_EQ(ReadFile(path), "[Korvellaplane]\r\nRecent=a\r\n");
  // No "[Options]" section was ever added to the file, so the injected key cannot be read.
  EXPECT_FALSE(f.Read("Options", "AppPath"));
}

TEST(ProfileFile, WriteKeepsTheFileMode) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  WriteFile(path, "[S]\r\n");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(ProfileFile(path).Write("S", "K", "V"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The permission bits after the write must be the 0640 set before it.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(UserSettingsStore, ReadsDefaultsAndWritesIntoItsOwnFile) {
  ScratchDir dir;
  UserSettings user(dir.path("config/plenmar"));
  // With no file yet, the default passed in, "795", comes back.
  EXPECT_EQ(user.Read("Plenmar", "Display", "Top", "795"), "795");
  ASSERT_TRUE(user.Write("Plenmar", "Display", "Top", "1200"));
  EXPECT_EQ(user.Read("Plenmar", "Display", "Top", "795"), "1200");
  // The file is named from the first argument ("Plenmar" gives Plenmar.ini), placed inside the
  // given folder, and holds only the section and key written.
  EXPECT_EQ(ReadFile(dir.path("config/plenmar/Plenmar.ini")), "[Display]\r\nTop=1200\r\n");
}

}  // namespace
}  // namespace plenmar
