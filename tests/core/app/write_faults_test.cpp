// Every file the core writes, made to fail at each step of its write: the old file keeps its
// bytes, nothing is left beside it, the user is told why, and the next write succeeds.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/file_commands.h"
#include "drawing_fixture.h"
#include "interact/analysis.h"
#include "output/drawing_file_export.h"
#include "output/screen_capture.h"
#include "platform/atomic_file.h"
#include "settings/options.h"
#include "settings/settings.h"

namespace plenmar::test {
namespace {

namespace fs = std::filesystem;

// Every target holds these bytes before the failing write. Afterwards they are compared byte for
// byte.
constexpr const char* kOldBytes = "[Old]\r\nBytes=kept exactly\r\n";

struct WriterFixture : DrawingFixture {
  WriterFixture() {
    // Files that the core writes relative to the install directory land in the scratch folder.
    v.paths.InstallDirectory = dir.path();  // ends with "/"
    // The stem Part of this path names the captures Bitmaps/Part.bmp and Metafiles/Part.emf.
    v.files.PendingOpenPath = "/drawings/Part.GEO";
    WindowPicture p;
    p.width = 2;
    p.height = 2;
    // The 2 by 2 picture given to the UI is what both captures save.
    p.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    p.horzSizeMM = 338;
    p.vertSizeMM = 270;
    p.horzRes = 1280;
    p.vertRes = 1024;
    ui.picture = p;
    // A line and a point give the exports something to write.
    Add(kLine, {0, 0, 0, 0, 40, 30, 0}, 12);
    Add(kPoint, {0, 4, 3, 0, 0, 0, 0}, 4);
  }
  ScratchDir dir;
};

// One file the program writes: where it lies (in the scratch folder), how the program comes
// to write it, and what the user was told afterwards (the status line or the error text).
struct Writer {
  // Used in each test case's name.
  const char* name;
  // The target's path relative to the scratch folder, which is also the suffix the fault is
  // matched against.
  const char* file;
  std::function<void(WriterFixture&)> prepare;
  // Returns true when the writer reports success.
  std::function<bool(WriterFixture&)> write;
  // Returns what the user saw. When this is null, only the listener is checked.
  std::function<std::string(WriterFixture&)> told;
  bool append = false;  // an append has no rename step
};

// The status caption is where most writers report a failure.
std::string Status(WriterFixture& f) {
  return f.ui.statusCaption;
}

const Writer kWriters[] = {
    {"SettingsFile", "Plenmar.ini", nullptr,
     [](WriterFixture& f) {
       return SettingsFile(f.dir.path("Plenmar.ini")).WriteSetting("Options", "BarLeft", "1");
     },
     nullptr},
    {"UserStore", "store/Plenmar.ini",
     [](WriterFixture& f) { fs::create_directory(f.dir.path("store")); },
     [](WriterFixture& f) {
       return UserSettings(f.dir.path("store"))
           .WriteAll(kUserApp, "Display", {{"Top", "10"}, {"Left", "20"}});
     },
     nullptr},
    {"LayerFile", kTempLayerFile,
     [](WriterFixture& f) {
       f.v.options.LayerDefault = "3";
       f.v.layers.AutoLayer = true;
     },
     [](WriterFixture& f) {
       fileNew(f.v, f.surface);
       // The layer file is read and removed once it has been written. Its absence counts as
       // success, while a failed write leaves the old bytes in place.
       return !fs::exists(f.dir.path(kTempLayerFile));  // read and removed when written
     },
     Status},
    {"BitmapCapture", "Bitmaps/Part.bmp",
     [](WriterFixture& f) { fs::create_directory(f.dir.path("Bitmaps")); },
     [](WriterFixture& f) { return SaveBitmapCapture(f.v); }, Status},
    {"MetafileCapture", "Metafiles/Part.emf",
     [](WriterFixture& f) { fs::create_directory(f.dir.path("Metafiles")); },
     [](WriterFixture& f) { return SaveMetafileCapture(f.v); }, Status},
    {"AnalyseLogOpened", "ANALYSE.TXT", nullptr,
     [](WriterFixture& f) {
       ToggleAnalyseLog(f.v.pickContext());
       // Turning the log on writes ANALYSE.TXT, and the log stays off if that write fails.
       return f.v.report.AnalyseLogOn;
     },
     Status},
    {"AnalyseLogBackup", "ANALYSE.BAK",
     [](WriterFixture& f) { WriteFile(f.dir.path("ANALYSE.TXT"), "reports\r\n"); },
     [](WriterFixture& f) {
       ToggleAnalyseLog(f.v.pickContext());
       return f.v.report.AnalyseLogOn;
     },
     Status},
    {"AnalyseLogAppend", "ANALYSE.TXT", nullptr,
     [](WriterFixture& f) {
       // With the log on, ShowReport appends both lines to the existing file.
       f.v.report.AnalyseLogOn = true;
       f.v.report.ReportLine1 = "Analyse [Point] Element:2";
       f.v.report.ReportLine2 = "X:4.0  Y:3.0";
       ShowReport(f.v.pickContext());
       return f.v.report.AnalyseLogOn;
     },
     Status, true},
    {"DxfExport", "Part.dxf", nullptr,
     [](WriterFixture& f) {
       // Export success is an outcome of Written. Any other outcome counts as a failure.
       return ExportDrawing(f.v, f.surface, f.dir.path("Part.dxf"), ExportFormat::Dxf, {})
                  .outcome == ExportOutcome::Written;
     },
     nullptr},
    {"SvgExport", "Part.svg", nullptr,
     [](WriterFixture& f) {
       return ExportDrawing(f.v, f.surface, f.dir.path("Part.svg"), ExportFormat::Svg, {})
                  .outcome == ExportOutcome::Written;
     },
     nullptr},
};

struct Failure {
  const char* name;
  WriteFault fault;
};

// Each fault names a step, the errno to fail with and a number that is 0 or 1 here. The empty
// suffix is filled in for each writer before use.
const Failure kFailures[] = {
    {"OpenNoSpace", {WriteStep::kOpen, ENOSPC, 0, ""}},
    {"OpenRefused", {WriteStep::kOpen, EACCES, 0, ""}},
    {"FirstByteNoSpace", {WriteStep::kWrite, ENOSPC, 0, ""}},
    {"SecondByteNoSpace", {WriteStep::kWrite, ENOSPC, 1, ""}},
    {"SecondByteIoError", {WriteStep::kWrite, EIO, 1, ""}},
    {"SyncIoError", {WriteStep::kSync, EIO, 0, ""}},
    {"CloseNoSpace", {WriteStep::kClose, ENOSPC, 0, ""}},
    {"RenameRefused", {WriteStep::kRename, EACCES, 0, ""}},
};

// No fresh file of the seam anywhere under the scratch folder.
std::vector<std::string> LeftOvers(const std::string& dir) {
  // Walks the whole scratch folder, collecting every name that IsReplacingTemporary recognises. An
  // empty result means no temporary file was left behind.
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (IsReplacingTemporary(e.path().filename().string())) found.push_back(e.path().string());
  return found;
}

class WriteFaults : public ::testing::TestWithParam<std::tuple<Writer, Failure>> {
 protected:
  // The fault is cleared even when an ASSERT ends a test early, so it is never still armed for a
  // later test.
  void TearDown() override { SetWriteFault(std::nullopt); }
};

TEST_P(WriteFaults, KeepTheOldFileLeaveNothingAndSayWhy) {
  const auto& [writer, failure] = GetParam();
  // Append writers have no rename, so a fault at the rename step would never fire.
  if (writer.append && failure.fault.step == WriteStep::kRename) GTEST_SKIP() << "no rename";
  WriterFixture f;
  if (writer.prepare) writer.prepare(f);
  const std::string target = f.dir.path(writer.file);
  WriteFile(target, kOldBytes);
  std::string told;
  // Only failures for this writer's target are recorded, so other files written along the way
  // cannot change told.
  SetWriteFailureListener([&](const std::string& path, int error) {
    if (path == target) told = WriteFailureText(path, error);
  });
  WriteFault fault = failure.fault;
  // With a leading "/", the fault strikes only its own file. For example, "/ANALYSE.BAK" does not
  // match ANALYSE.TXT.
  fault.pathSuffix = "/" + std::string(writer.file);
  SetWriteFault(fault);

  EXPECT_FALSE(writer.write(f));
  // The listener is removed before the checks, so the fault-free write below cannot change told.
  SetWriteFailureListener(nullptr);
  EXPECT_EQ(ReadFile(target), kOldBytes) << "the old file keeps every byte";
  EXPECT_EQ(LeftOvers(f.dir.path()), std::vector<std::string>{});
  // The expected text is built from the same path and errno, so told must match it exactly.
  const std::string why = WriteFailureText(target, failure.fault.error);
  EXPECT_EQ(told, why) << "every failure reaches the listener with its errno";
  if (writer.told) {
    EXPECT_NE(writer.told(f).find(why), std::string::npos)
        << "the user is told: " << writer.told(f);
  }

  // The program goes on: without the fault the same write succeeds.
  SetWriteFault(std::nullopt);
  EXPECT_TRUE(writer.write(f));
  EXPECT_EQ(LeftOvers(f.dir.path()), std::vector<std::string>{});
  // After a successful write the layer file is gone, and an append keeps the old bytes at its
  // start. The content check runs only for the other writers.
  if (fs::exists(target) && !writer.append) {
    EXPECT_NE(ReadFile(target), kOldBytes) << "the new file took its place";
  }
}

// 10 writers times 8 failures gives 80 cases; AnalyseLogAppend with RenameRefused is skipped.
INSTANTIATE_TEST_SUITE_P(EveryFileEveryStep, WriteFaults,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::ValuesIn(kFailures)),
                         [](const auto& info) {
                           // Test names take the form Writer_Failure, for example
                           // LayerFile_SyncIoError.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// A failed append turns logging off and says so. The bytes that were written are cut off again,
// leaving the file as "\r\n".
TEST(WriteFaults, AFailedAppendTurnsTheLogOffAndSaysSo) {
  WriterFixture f;
  WriteFile(f.dir.path("ANALYSE.TXT"), "\r\n");
  f.v.report.AnalyseLogOn = true;
  f.v.report.ReportLine1 = "Analyse";
  SetWriteFault(WriteFault{WriteStep::kWrite, ENOSPC, 4, "/ANALYSE.TXT"});
  ShowReport(f.v.pickContext());
  SetWriteFault(std::nullopt);
  EXPECT_FALSE(f.v.report.AnalyseLogOn);
  EXPECT_EQ(f.ui.statusCaption,
            " " + WriteFailureText(f.dir.path("ANALYSE.TXT"), ENOSPC) + " - logging is off");
  EXPECT_EQ(ReadFile(f.dir.path("ANALYSE.TXT")), "\r\n") << "the part written was cut off again";
  // Logging stays off: the next report does not reach the file.
  ShowReport(f.v.pickContext());
  EXPECT_EQ(ReadFile(f.dir.path("ANALYSE.TXT")), "\r\n");
}

TEST(WriteFaults, AnExportSaysWhyItFailed) {
  WriterFixture f;
  // The suffix ".dxf" matches by extension, and the write fails at 100.
  SetWriteFault(WriteFault{WriteStep::kWrite, EIO, 100, ".dxf"});
  const ExportResult r =
      ExportDrawing(f.v, f.surface, f.dir.path("Part.dxf"), ExportFormat::Dxf, {});
  SetWriteFault(std::nullopt);
  EXPECT_EQ(r.outcome, ExportOutcome::Failed);
  EXPECT_NE(r.error.find(f.dir.path("Part.dxf")), std::string::npos) << r.error;
  // The error names both the file and the system text for EIO, and no partial .dxf file is left
  // behind.
  EXPECT_NE(r.error.find(std::strerror(EIO)), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists(f.dir.path("Part.dxf")));
}

}  // namespace
}  // namespace plenmar::test
