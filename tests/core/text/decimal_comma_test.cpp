// Numbers the program writes and reads stay the same under a decimal-comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "test_support.h"
#include "text/number_format.h"
#include "view/annotations.h"
#include "view/screen_rotation.h"

namespace plenmar::test {
namespace {

// Switches the process to German numbers for one test; the locale is compiled into a scratch
// folder when the system has not generated it. Restores "C" afterwards.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (!active_) {
      const std::string folder = dir_.path("de_DE.UTF-8");
      const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) >= 0 && std::filesystem::exists(folder)) {
        ::setenv("LOCPATH", dir_.path().c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
      }
    }
    // The locale really writes a comma, or the test would prove nothing.
    if (active_) active_ = *std::localeconv()->decimal_point == ',';
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }
  bool active() const { return active_; }

 private:
  ScratchDir dir_;
  bool active_ = false;
};

TEST(DecimalComma, NumbersAreWrittenAndReadAsUnderC) {
  DecimalCommaLocale de;
  if (!de.active()) GTEST_SKIP() << "no de_DE locale could be made";
  // The dimension values of the bracket, as the window and the page show them.
  EXPECT_EQ(formatDimValue(0, 120), "120");
  EXPECT_EQ(formatDimValue(2, 4), "4");
  EXPECT_EQ(formatDimValue(2, 12.345), "12.35");
  // The readout and the reports.
  EXPECT_EQ(FormatCoordinate(72), "72.0000");
  EXPECT_EQ(FormatReportNumber(-1234.5678), "-1234.56");
  EXPECT_EQ(formatNumber("##0.0###", 10), "10.0");
  // Settings values and the rotation window's boxes.
  EXPECT_EQ(FormatSingle(2.5f), "2.5");
  EXPECT_EQ(FormatDouble(0.125), "0.125");
  EXPECT_EQ(PlainNumberText(1.5), " 1.5");
  // Reading: the box's expression and an overflowing number.
  std::string expression = "1.5*2";
  int16_t error = 0;
  EXPECT_EQ(PBRVAL(expression, NamedNumbers{}, error), 3.0);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(ReadNumericPrefix("1.5e999").overflow);
  EXPECT_EQ(ReadNumericPrefix("2.25").value, 2.25);
}

}  // namespace
}  // namespace plenmar::test
