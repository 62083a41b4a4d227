// Tests of the settings-file rules: case-blind look-up, trimming, the 254-character cut, and
// writes that keep the rest of the file.
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/settings.h"
#include "test_support.h"

namespace plenmar {
namespace {

using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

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
  EXPECT_EQ(f.Read("OPTIONS", "zoomdotted"), "1");
  EXPECT_EQ(f.Read("Options", "FontName"), "Courier New");
  EXPECT_EQ(f.Read("Options", "Empty"), "");
  EXPECT_FALSE(f.Read("Options", "Missing"));
  EXPECT_FALSE(f.Read("Options", "Later")) << "only the first section of a name counts";
  EXPECT_EQ(f.Read("korvellaplane", "scale"), "5") << "LF endings read as well";
  EXPECT_FALSE(f.Read("Nowhere", "Scale"));
  EXPECT_FALSE(ProfileFile(dir.path("missing.ini")).Read("Options", "Scale"));
}

TEST(ProfileFile, SettingsReadsStopAt254Characters) {
  ScratchDir dir;
  WriteFile(dir.path("s.ini"), "[Korvellaplane]\r\nRecent=" + std::string(300, 'r') + "\r\n");
  SettingsFile s(dir.path("s.ini"));
  EXPECT_EQ(s.ReadSetting("Korvellaplane", "Recent").size(), 254u);
  EXPECT_EQ(s.ReadSetting("Korvellaplane", "Nothing"), "");
}

TEST(ProfileFile, WriteReplacesTheKeyAndKeepsEverythingElse) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  WriteFile(path, "; comment\r\n[Options]\r\nA=1\r\nB=2\r\n\r\n[Korvellaplane]\r\nScale=2\r\n");
  ProfileFile f(path);
  ASSERT_TRUE(f.Write("options", "b", "20"));
  ASSERT_TRUE(f.Write("Options", "C", "3"));
  ASSERT_TRUE(f.Write("Login", "CurrentUser", "Bob"));
  EXPECT_EQ(ReadFile(path),
            "; comment\r\n[Options]\r\nA=1\r\nb=20\r\nC=3\r\n\r\n[Korvellaplane]\r\nScale=2\r\n"
            "\r\n[Login]\r\nCurrentUser=Bob\r\n");
}

// Writing many keys at once must leave the file exactly as writing them one by one would.
TEST(ProfileFile, WriteAllEqualsOneWriteAfterAnother) {
  test::ScratchDir dir;
  const std::string start = "[Other]\r\na=1\r\n[layer]\r\nname0=x\r\n\r\n[Tail]\r\nb=2\r\n";
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Name0", "A"}, {"Colour0", "3"}, {"bad=key", "1"}, {"NAME0", "B"}, {"LayerOn", "2"}};
  test::WriteFile(dir.path("one.ini"), start);
  test::WriteFile(dir.path("all.ini"), start);
  for (const auto& [k, v] : entries) ProfileFile(dir.path("one.ini")).Write("Layer", k, v);
  EXPECT_FALSE(ProfileFile(dir.path("all.ini")).WriteAll("Layer", entries));  // "bad=key"
  EXPECT_EQ(test::ReadFile(dir.path("all.ini")), test::ReadFile(dir.path("one.ini")));
  ProfileFile(dir.path("new.ini")).WriteAll("Layer", {{"Name1", "C"}});
  EXPECT_EQ(test::ReadFile(dir.path("new.ini")), "[Layer]\r\nName1=C\r\n");
}

TEST(ProfileFile, WriteCreatesTheFile) {
  ScratchDir dir;
  const std::string path = dir.path("new.ini");
  ASSERT_TRUE(ProfileFile(path).Write("Options", "BarLeft", "1"));
  EXPECT_EQ(ReadFile(path), "[Options]\r\nBarLeft=1\r\n");
}

TEST(ProfileFile, FailedWritesReportFailureAndLoseNothing) {
  ScratchDir dir;
  EXPECT_FALSE(ProfileFile(dir.path("no/such/folder/x.ini")).Write("S", "K", "V"));

  const std::string path = dir.path("ro.ini");
  WriteFile(path, "[S]\r\nK=old\r\n");
  ::chmod(path.c_str(), 0444);
  if (::geteuid() != 0) {
    EXPECT_FALSE(ProfileFile(path).Write("S", "K", "new"));
    EXPECT_EQ(ReadFile(path), "[S]\r\nK=old\r\n");
  }
}

TEST(ProfileFile, WriteRefusesTextThatWouldAddLines) {
  ScratchDir dir;
  const std::string path = dir.path("p.ini");
  WriteFile(path, "[Korvellaplane]\r\nRecent=a\r\n");
  ProfileFile f(path);
  EXPECT_FALSE(f.Write("Korvellaplane", "Recent", "x\r\n[Options]\r\nAppPath=/evil"));
  EXPECT_FALSE(f.Write("Korvellaplane", "Re=cent", "x"));
  EXPECT_FALSE(f.Write("Korvel]laplane", "Recent", "x"));
  EXPECT_EQ(ReadFile(path), "[Korvellaplane]\r\nRecent=a\r\n");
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
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(UserSettingsStore, ReadsDefaultsAndWritesIntoItsOwnFile) {
  ScratchDir dir;
  UserSettings user(dir.path("config/plenmar"));
  EXPECT_EQ(user.Read("Plenmar", "Display", "Top", "795"), "795");
  ASSERT_TRUE(user.Write("Plenmar", "Display", "Top", "1200"));
  EXPECT_EQ(user.Read("Plenmar", "Display", "Top", "795"), "1200");
  EXPECT_EQ(ReadFile(dir.path("config/plenmar/Plenmar.ini")), "[Display]\r\nTop=1200\r\n");
}

}  // namespace
}  // namespace plenmar
