// Fuzz target: any drawing printed through the print driver onto the PDF page writer, in
// either orientation, with or without the heading, by window, whole drawing or scale. Every
// file must hold together: its cross-reference table points at its objects; with
// PLENMAR_QPDF set to qpdf's path, qpdf --check must pass it as well.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup_settings.h"
#include "fuzz_support.h"
#include "pdf_page_printer.h"
#include "print/print_driver.h"
#include "view/drawing_sink.h"

namespace {

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "pdf: %s\n", what.c_str());
  std::abort();
}

// The table at "startxref" must list, for each object in use, where "N 0 obj" starts.
void CheckCrossReferences(const std::string& pdf) {
  if (pdf.rfind("%PDF-", 0) != 0) Broken("no header");
  const size_t start = pdf.rfind("startxref");
  if (start == std::string::npos || pdf.find("%%EOF", start) == std::string::npos)
    Broken("no trailer");
  const size_t table = std::strtoull(pdf.c_str() + start + 9, nullptr, 10);
  if (table >= pdf.size() || pdf.compare(table, 4, "xref") != 0) Broken("startxref points astray");
  char* at = nullptr;
  const unsigned long first = std::strtoul(pdf.c_str() + table + 4, &at, 10);
  const unsigned long count = std::strtoul(at, &at, 10);
  while (*at == '\r' || *at == '\n' || *at == ' ') ++at;
  const size_t entries = static_cast<size_t>(at - pdf.c_str());
  if (first != 0 || count == 0 || entries + count * 20 > pdf.size()) Broken("a short table");
  for (unsigned long i = 1; i < count; ++i) {
    const std::string entry = pdf.substr(entries + i * 20, 20);
    if (entry[17] != 'n') continue;
    const size_t offset = std::strtoull(entry.c_str(), nullptr, 10);
    const std::string obj = std::to_string(i) + " 0 obj";
    if (offset >= pdf.size() || pdf.compare(offset, obj.size(), obj) != 0)
      Broken("object " + std::to_string(i) + " is not where the table says");
  }
}

// A qpdf check that has been started and not yet waited for.
struct QpdfCheck {
  pid_t pid;
  std::string path;
};

std::vector<QpdfCheck>& Running() {
  static std::vector<QpdfCheck> running;
  return running;
}

void Finish(const QpdfCheck& check) {
  int status = 0;
  waitpid(check.pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Broken("qpdf --check fails " + check.path + " (exit " + std::to_string(WEXITSTATUS(status)) +
           ")");
  std::remove(check.path.c_str());
}

void FinishAll() {
  for (const QpdfCheck& check : Running()) Finish(check);
  Running().clear();
}

// PLENMAR_QPDF_JOBS above 1 lets that many checks run beside the printing, for the replay of a
// whole corpus; a failure then names the file it kept. Fuzzing checks each input before the next.
size_t QpdfJobs() {
  static const size_t jobs = [] {
    const char* text = std::getenv("PLENMAR_QPDF_JOBS");
    const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    if (n > 1) std::atexit(FinishAll);
    return static_cast<size_t>(std::clamp(n, 1L, 64L));
  }();
  return jobs;
}

void CheckWithQpdf(const std::string& pdf, const std::string& dir) {
  const char* qpdf = std::getenv("PLENMAR_QPDF");
  if (qpdf == nullptr) return;
  static unsigned long printed = 0;
  const std::string path = dir + "printed-" + std::to_string(printed++) + ".pdf";
  plenmar::fuzz::WriteFile(path, pdf);
  if (Running().size() >= QpdfJobs()) {
    Finish(Running().front());
    Running().erase(Running().begin());
  }
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    execl(qpdf, qpdf, "--check", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Running().push_back({child, path});
  if (QpdfJobs() == 1) FinishAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenmar;
  if (size < 2) return 0;
  const std::string dir = fuzz::Scratch();
  std::filesystem::create_directories(dir + "install");
  fuzz::WriteFile(dir + "install/Plenmar Draft.INI", "");
  fuzz::WriteFile(dir + "registry", "");
  std::string path = dir + "printed.geo";
  fuzz::WriteFile(path, data + 2, size - 2);

  HeadlessUi ui;
  fuzz::StillClock clock;
  fuzz::CountingSurface screen;
  Viewer v(ui, clock);
  InitialiseFromSettings(v, Registry(dir + "registry"), dir + "install", true);
  readViewSize(v.view, screen);
  ReadAndDraw(v, screen, path);
  const uint8_t options = data[0];
  switch ((options >> 2) % 3) {
    case 1:
      v.print.area = {PrintArea::WholeDrawing, 1};
      break;
    case 2:
      v.print.area = {PrintArea::Scale, 1.0 + data[1] * (options & 0x80 ? 400.0 : 0.25)};
      break;
    default:
      break;
  }
  fuzz::PdfPagePrinter printer((options & 1) != 0);
  printer.BeginJob(path);
  if (printDrawing(v, screen, printer, (options & 2) != 0) != PrintOutcome::Printed) return 0;
  if (printer.file.empty()) Broken("printed, but no file");
  CheckCrossReferences(printer.file);
  CheckWithQpdf(printer.file, dir);
  return 0;
}
