// The "C" locale kept once for the run and used only for the call that needs it.
#include "platform/c_locale.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plenmar {

namespace {

locale_t CLocale() {
  // Created on first use and kept for the run; static initialization makes concurrent first calls
  // wait for one creation.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

std::string FormatC(const char* format, ...) {
  // uselocale changes only the calling thread's locale, and the previous locale is restored before
  // returning.
  const locale_t previous = uselocale(CLocale());
  va_list args;
  va_start(args, format);
  va_list again;
  // The copy is needed because the first vsnprintf consumes `args`; the second pass reads `again`.
  va_copy(again, args);
  char buf[512];
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  std::string out;
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
    out.assign(buf, static_cast<size_t>(n));
  } else if (n >= 0) {
    // Output of 512 bytes or more is formatted again into a string of n + 1 bytes for the
    // terminator, then cut to n. A formatting error gives an empty string.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  uselocale(previous);
  return out;
}

double StrtodC(const char* text, char** end) {
  return strtod_l(text, end, CLocale());
}

std::string SystemErrorText(int error) {
  return strerror_l(error, CLocale());
}

}  // namespace plenmar
