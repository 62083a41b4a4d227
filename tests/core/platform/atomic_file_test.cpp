// Tests of the write seam: new files, existing files, planted links, failures, fresh-file
// names and their clean-up, and appends.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  // The six bytes are given with an explicit length, so the embedded NUL and the 0xFF byte stay in
  // the string and the read-back shows the content is kept byte for byte.
  const std::string bytes("EMF\0\x01\xFF", 6);
  ASSERT_TRUE(WriteFileReplacing(dir.path("new.emf"), bytes));
  EXPECT_EQ(ReadFile(dir.path("new.emf")), bytes);
  // Counts hidden entries too, so a fresh file left beside the target after the write would raise
  // the count above one.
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
  // Replacing 1000 bytes with five and reading back exactly "short" shows that no tail of the old
  // content survives.
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "short"));
  EXPECT_EQ(ReadFile(dir.path("out.emf")), "short");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(AtomicFile, ReplacesAPlantedLinkWithoutTouchingItsTarget) {
  ScratchDir dir;
  WriteFile(dir.path("victim"), "precious");
  // The target name is made a symbolic link to another file before the write.
  fs::create_symlink(dir.path("victim"), dir.path("out.emf"));
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_FALSE(fs::is_symlink(dir.path("out.emf")));
  EXPECT_EQ(ReadFile(dir.path("out.emf")), "capture");
  // The link is replaced by a plain file holding the new bytes, and the file it pointed at keeps
  // its content, so the bytes never went through the link.
  EXPECT_EQ(ReadFile(dir.path("victim")), "precious");
}

TEST(AtomicFile, ReplacesADanglingLink) {
  ScratchDir dir;
  fs::create_symlink(dir.path("nowhere"), dir.path("out.emf"));
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_FALSE(fs::is_symlink(dir.path("out.emf")));
  // "nowhere" still does not exist afterwards, so the bytes went to a new plain file in place of
  // the link and not to the link's target.
  EXPECT_FALSE(fs::exists(dir.path("nowhere")));
}

TEST(AtomicFile, FailsInAFolderThatDoesNotExist) {
  ScratchDir dir;
  EXPECT_FALSE(WriteFileReplacing(dir.path("missing/out.emf"), "capture"));
  // The failed write creates neither the missing folder nor any entry beside it.
  EXPECT_FALSE(fs::exists(dir.path("missing")));
  EXPECT_EQ(EntryCount(dir.path()), 0u);
}

TEST(AtomicFile, FailsWhenADirectoryStandsInTheWay) {
  ScratchDir dir;
  fs::create_directory(dir.path("out.emf"));
  WriteFile(dir.path("out.emf/inside"), "kept");
  // A non-empty directory sits at the target name: the write fails, its content stays, and the
  // directory is the only entry left.
  EXPECT_FALSE(WriteFileReplacing(dir.path("out.emf"), "capture"));
  EXPECT_EQ(ReadFile(dir.path("out.emf/inside")), "kept");
  EXPECT_EQ(EntryCount(dir.path()), 1u);  // the temporary went again
}

TEST(AtomicFile, FailsInAFolderThatCannotBeWritten) {
  ScratchDir dir;
  const std::string locked = dir.path("locked");
  fs::create_directory(locked);
  // Leaves read and search rights only, so an ordinary user cannot create a file inside.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes anywhere, so there is nothing to learn there.
  const std::string probe = locked + "/probe";
  WriteFile(probe, "p");
  // If the probe landed despite the rights, this user is not held back by permissions, and the
  // test has nothing to show.
  if (fs::exists(probe)) {
    fs::remove(probe);
    GTEST_SKIP() << "permissions do not stop this user";
  }
  EXPECT_FALSE(WriteFileReplacing(locked + "/out.emf", "capture"));
  // The failed write leaves no fresh file in the locked folder either.
  EXPECT_EQ(EntryCount(locked), 0u);
}

// The name a fresh file of the process `pid` has beside `target`.
std::string FreshName(const std::string& target, long pid, const std::string& random) {
  // For example, target "out.pdf", pid 42 and random "abcdefgh" give ".out.pdf.pv42-abcdefgh.tmp",
  // the form the tests below plant by hand.
  return "." + target + ".pv" + std::to_string(pid) + "-" + random + ".tmp";
}

// A process id that is no longer in use: a child that has ended and been reaped.
long EndedProcess() {
  const pid_t child = ::fork();
  // The child leaves with _exit at once, so it runs none of the exit handlers or stream flushes it
  // shares with the parent through fork.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has been reaped, so the returned id belongs to no running process at this point.
  return child;
}

TEST(AtomicFile, FreshFilesHaveARecognisableHiddenName) {
  ScratchDir dir;
  ReplacingFile f;
  ASSERT_TRUE(f.Open(dir.path("settings.ini")));
  // Open and Write without Commit, so the only entry in the folder is the fresh file.
  f.Write("x");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(IsReplacingTemporary(names[0])) << names[0];
  // rfind from position 0 checks that the name starts with the hidden dot, the target name, ".pv",
  // this process's id and a dash.
  EXPECT_EQ(names[0].rfind(".settings.ini.pv" + std::to_string(::getpid()) + "-", 0), 0u);
  ASSERT_TRUE(f.Commit());
  EXPECT_EQ(ReadFile(dir.path("settings.ini")), "x");
}

TEST(AtomicFile, TellsFreshFilesFromOtherNames) {
  struct Case {
    const char* name;
    bool fresh;
  };
  // The cases show the accepted form: a leading dot, a non-empty target that may hold spaces,
  // ".pv", decimal digits, a dash, eight lowercase letters or digits, and ".tmp" at the very end.
  const Case cases[] = {{".a.ini.pv123-abcdefgh.tmp", true},
                        {".a b.ini.pv1-0123abcd.tmp", true},
                        {"a.ini.pv123-abcdefgh.tmp", false},    // not hidden
                        {".a.ini.pv123-abcdefg.tmp", false},    // short random part
                        {".a.ini.pv12x-abcdefgh.tmp", false},   // not a process id
                        {".a.ini.pv-abcdefgh.tmp", false},      // no process id
                        {".a.ini.pv123-ABCDEFGH.tmp", false},   // not our alphabet
                        {".a.ini.pv123-abcdefgh.tmp~", false},  // not the end
                        {".pv123-abcdefgh.tmp", false},         // no target
                        {"settings.ini", false},
                        {".a.ini.tmp1234", false}};
  for (const Case& c : cases) EXPECT_EQ(IsReplacingTemporary(c.name), c.fresh) << c.name;
}

TEST(AtomicFile, StaleFreshFilesOfEndedProcessesAreRemoved) {
  ScratchDir dir;
  const long ended = EndedProcess();
  WriteFile(dir.path("Plenmar.ini"), "real");
  const std::string stale = dir.path(FreshName("Plenmar.ini", ended, "abcdefgh"));
  // getppid names a process that is running while the test runs, so this fresh file counts as
  // live.
  const std::string live = dir.path(FreshName("Plenmar.ini", ::getppid(), "abcdefgh"));
  const std::string other = dir.path(".Plenmar.ini.unrelated.tmp");
  WriteFile(stale, "half");
  WriteFile(live, "being written");
  WriteFile(other, "someone else's");
  // Only names of the program's own form whose process has ended are removed; the live one and the
  // unrelated name stay.
  RemoveStaleTemporaries(dir.path());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live)) << "a running process may still rename it";
  EXPECT_TRUE(fs::exists(other)) << "not a name the program makes";
  EXPECT_EQ(ReadFile(dir.path("Plenmar.ini")), "real");
}

TEST(AtomicFile, ANewWriteRemovesTheStaleFreshFilesOfItsTarget) {
  ScratchDir dir;
  const long ended = EndedProcess();
  const std::string mine = dir.path(FreshName("out.pdf", ended, "0000aaaa"));
  // Both planted files belong to the same ended process; they differ only in their target.
  const std::string others = dir.path(FreshName("other.pdf", ended, "0000aaaa"));
  WriteFile(mine, "%PDF half");
  WriteFile(others, "%PDF half");
  ASSERT_TRUE(WriteFileReplacing(dir.path("out.pdf"), "%PDF whole"));
  EXPECT_FALSE(fs::exists(mine));
  EXPECT_TRUE(fs::exists(others)) << "only the target's own";
}

TEST(AtomicFile, AFileCutShortByASignalLeavesNoFreshFile) {
  ScratchDir dir;
  ReplacingFile f;
  ASSERT_TRUE(f.Open(dir.path("thumb.png")));
  f.Write(std::string(100000, 'p'));
  // Removes the fresh file of the write still open; the commit after it then fails and no target
  // appears.
  RemoveWriteInProgress();
  EXPECT_EQ(EntryCount(dir.path()), 0u);
  EXPECT_FALSE(f.Commit());
  EXPECT_FALSE(fs::exists(dir.path("thumb.png")));
}

TEST(AtomicFile, AReplacementKeepsTheOldFilesMode) {
  ScratchDir dir;
  WriteFile(dir.path("a.ini"), "old");
  ::chmod(dir.path("a.ini").c_str(), 0604);
  ASSERT_TRUE(WriteFileReplacing(dir.path("a.ini"), "new"));
  struct stat st {};
  ASSERT_EQ(::stat(dir.path("a.ini").c_str(), &st), 0);
  // Masking with 0777 drops the file-type bits and keeps only the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST(AtomicFile, FailuresGiveTheirErrno) {
  ScratchDir dir;
  int error = 0;
  EXPECT_FALSE(WriteFileReplacing(dir.path("missing/out.emf"), "x", &error));
  EXPECT_EQ(error, ENOENT);
  // The write step is set to fail with ENOSPC; the fault stays in force until it is set to
  // nullopt.
  SetWriteFault(WriteFault{WriteStep::kWrite, ENOSPC, 70000, ""});
  ReplacingFile f;
  ASSERT_TRUE(f.Open(dir.path("big.pdf")));
  f.Write(std::string(50000, 'a'));
  // The first 50000 bytes are still buffered, so nothing has reached the file and the fault has
  // not struck yet.
  EXPECT_TRUE(f.ok()) << "still in memory";
  f.Write(std::string(50000, 'b'));
  // The fault strikes when the buffered bytes reach the file: at the commit at the latest.
  EXPECT_FALSE(f.Commit());
  // The fault is cleared before the checks, so later writes in the process are not hit by it.
  SetWriteFault(std::nullopt);
  EXPECT_EQ(f.error(), ENOSPC);
  EXPECT_EQ(WriteFailureText("/x/big.pdf", ENOSPC),
            std::string("Could not save /x/big.pdf: ") + std::strerror(ENOSPC));
  // The failed commit also left no fresh file behind.
  EXPECT_EQ(EntryCount(dir.path()), 0u);
}

TEST(AtomicFile, AppendsAddToThePlainFileOnly) {
  ScratchDir dir;
  WriteFile(dir.path("log"), "one\r\n");
  // The third argument false means the file must already exist; the new line goes after the old
  // one.
  ASSERT_TRUE(AppendToFile(dir.path("log"), "two\r\n", false));
  EXPECT_EQ(ReadFile(dir.path("log")), "one\r\ntwo\r\n");
  int error = 0;
  EXPECT_FALSE(AppendToFile(dir.path("none"), "x", false, &error));
  EXPECT_EQ(error, ENOENT);
  // With false, a missing file gives ENOENT and is not created.
  EXPECT_FALSE(fs::exists(dir.path("none")));
  // With true, the append may create the file.
  ASSERT_TRUE(AppendToFile(dir.path("made"), "x", true));
  EXPECT_EQ(ReadFile(dir.path("made")), "x");
  fs::create_symlink(dir.path("log"), dir.path("link"));
  // An append through a symbolic link is refused, and the linked file keeps its two lines.
  EXPECT_FALSE(AppendToFile(dir.path("link"), "evil", false));
  EXPECT_EQ(ReadFile(dir.path("log")), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace plenmar
