// Tests of whole-file replacement: new files, existing files, planted links and failures.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace plenmar {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

size_t EntryCount(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(AtomicFile, WritesANewFile) {
  ScratchDir dir;
  const std::string bytes("EMF\0\x01\xFF", 6);
  ASSERT_TRUE(WriteFileReplacing(dir.path("new.emf"), bytes));
  EXPECT_EQ(ReadFile(dir.path("new.emf")), bytes);
  EXPECT_EQ(EntryCount(dir.path()), 1u);  // no temporary left over
}

TEST(AtomicFile, WritesAnEmptyFile) {
  ScratchDir dir;
  ASSERT_TRUE(WriteFileReplacing(dir.path("empty"), ""));
  EXPECT_TRUE(fs::is_regular_file(dir.path("empty")));
  EXPECT_EQ(fs::file_size(dir.path("empty")), 0u);
}

TEST(AtomicFile, ReplacesAnExistingFile) {
  ScratchDir dir;
  WriteFile(dir.path("out.emf"), std::string(1000, 'x'));
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "short"));
  EXPECT_EQ(ReadFile(dir.path("out.emf")), "short");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(AtomicFile, ReplacesAPlantedLinkWithoutTouchingItsTarget) {
  ScratchDir dir;
  WriteFile(dir.path("victim"), "precious");
  fs::create_symlink(dir.path("victim"), dir.path("out.emf"));
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_FALSE(fs::is_symlink(dir.path("out.emf")));
  EXPECT_EQ(ReadFile(dir.path("out.emf")), "capture");
  EXPECT_EQ(ReadFile(dir.path("victim")), "precious");
}

TEST(AtomicFile, ReplacesADanglingLink) {
  ScratchDir dir;
  fs::create_symlink(dir.path("nowhere"), dir.path("out.emf"));
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_FALSE(fs::is_symlink(dir.path("out.emf")));
  EXPECT_FALSE(fs::exists(dir.path("nowhere")));
}

TEST(AtomicFile, FailsInAFolderThatDoesNotExist) {
  ScratchDir dir;
  EXPECT_FALSE(WriteFileReplacing(dir.path("missing/out.emf"), "capture"));
  EXPECT_FALSE(fs::exists(dir.path("missing")));
  EXPECT_EQ(EntryCount(dir.path()), 0u);
}

TEST(AtomicFile, FailsWhenADirectoryStandsInTheWay) {
  ScratchDir dir;
  fs::create_directory(dir.path("out.emf"));
  WriteFile(dir.path("out.emf/inside"), "kept");
  EXPECT_FALSE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_EQ(ReadFile(dir.path("out.emf/inside")), "kept");
  EXPECT_EQ(EntryCount(dir.path()), 1u);  // the temporary went again
}

TEST(AtomicFile, FailsInAFolderThatCannotBeWritten) {
  ScratchDir dir;
  const std::string locked = dir.path("locked");
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes anywhere, so there is nothing to learn there.
  const std::string probe = locked + "/probe";
  WriteFile(probe, "p");
  if (fs::exists(probe)) {
    fs::remove(probe);
    GTEST_SKIP() << "permissions do not stop this user";
  }
  EXPECT_FALSE(WriteFileReplacing(locked + "/out.emf", "capture"));
  EXPECT_EQ(EntryCount(locked), 0u);
}

}  // namespace
}  // namespace plenmar
