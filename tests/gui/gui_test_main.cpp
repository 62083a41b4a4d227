// The window tests' one program: `gui_tests NAME [Qt Test options]` runs the class registered as
// NAME.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gui_test_registry.h"

namespace plenmar::guitest {
namespace {

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

int Register(const Entry& entry) {
  Entries().push_back(entry);
  return static_cast<int>(Entries().size());
}

}  // namespace plenmar::guitest

int main(int argc, char** argv) {
  using plenmar::guitest::Entries;
  const plenmar::guitest::Entry* chosen = nullptr;
  for (const auto& e : Entries())
    if (argc > 1 && std::strcmp(argv[1], e.name) == 0) chosen = &e;
  if (chosen == nullptr) {
    std::fprintf(stderr, "usage: %s NAME [Qt Test options]; the names:\n", argv[0]);
    for (const auto& e : Entries()) std::fprintf(stderr, "  %s\n", e.name);
    return 2;
  }
  // Qt Test sees the program's name and the options after the class's name.
  argv[1] = argv[0];
  --argc;
  ++argv;
  if (chosen->before) chosen->before();
  QApplication app(argc, argv);
  if (chosen->use96Dpi) app.setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> test = chosen->make();
  return QTest::qExec(test.get(), argc, argv);
}
