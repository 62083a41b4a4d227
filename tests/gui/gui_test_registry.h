// One program holds every window test class; ctest runs each class by name in a process of its own.
#pragma once

#include <QObject>
#include <memory>

namespace plenmar::guitest {

struct Entry {
  const char* name;                    // the ctest entry's name without "gui_"
  std::unique_ptr<QObject> (*make)();  // the test object, made once the application exists
  void (*before)() = nullptr;          // set-up before the application is made
  bool use96Dpi = true;                // as QTEST_MAIN sets it
};

int Register(const Entry& entry);

}  // namespace plenmar::guitest

// In place of QTEST_MAIN(Class): the class is run by `gui_tests name`.
#define PLENMAR_GUI_TEST(Class, name)                              \
  static const int registered##Class = plenmar::guitest::Register( \
      {name, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); }})

// The same, with a set-up run before the application is made and Qt's 96-dpi default left off.
#define PLENMAR_GUI_TEST_WITH_SETUP(Class, name, before)           \
  static const int registered##Class = plenmar::guitest::Register( \
      {name, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); }, before, false})
