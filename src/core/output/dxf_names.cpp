// DXF names, texts and numbers.
#include "output/dxf_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/layer_table.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"

namespace plenmar {

namespace {

// Name limits in characters. Names are cut to these lengths after cleaning, and any "_<k>" suffix
// is fitted inside them.
constexpr size_t kR12NameLength = 31;
constexpr size_t kNameLength = 255;

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Each disallowed byte becomes one "_", so the length never changes before the cut. For example,
// R2000 turns "A/B" into "A_B" and R12 turns "wall 1" into "WALL_1".
std::string CleanName(const std::string& name, bool r12) {
  std::string out;
  for (unsigned char c : name) {
    bool ok;
    if (r12) {
      ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
           c == '-' || c == '_';
    } else {
      ok = c >= 0x20 && c != 0x7F &&
           std::string_view("<>/\\\":;?*|=`'").find(static_cast<char>(c)) == std::string_view::npos;
    }
    out += ok ? static_cast<char>(c) : '_';
  }
  // Readers trim names: a blank at either end would make two layers of one.
  while (!out.empty() && out.back() == ' ') out.back() = '_';
  if (!out.empty() && out.front() == ' ') out.front() = '_';
  const size_t limit = r12 ? kR12NameLength : kNameLength;
  if (out.size() > limit) out.resize(limit);
  // R12 names end in capitals, so DxfLayerNames settles names that differ only in case by
  // comparing uppercased copies.
  return r12 ? Upper(out) : out;
}

}  // namespace

std::array<std::string, 11> DxfLayerNames(const LayerTable& layers, bool r12) {
  std::array<std::string, 11> names;
  // Layer 10's name is fixed. "0" is also seeded as taken, so a layer named "0" becomes "0_2".
  names[10] = "0";
  std::vector<std::string> taken{"0"};
  for (size_t n = 0; n < LayerTable::kLayers; ++n) {
    std::string base = CleanName(layers.LayerName[n], r12);
    if (base.empty()) base = "LAYER" + std::to_string(n);
    std::string name = base;
    // Tries "_2", "_3", ... until the uppercased candidate is unused. The base is cut first so the
    // suffix fits: a 31-character R12 name that clashes becomes its first 29 characters plus "_2".
    for (int k = 2; std::find(taken.begin(), taken.end(), Upper(name)) != taken.end(); ++k) {
      const std::string suffix = "_" + std::to_string(k);
      const size_t limit = (r12 ? kR12NameLength : kNameLength) - suffix.size();
      name = base.substr(0, std::min(base.size(), limit)) + suffix;
    }
    taken.push_back(Upper(name));
    names[n] = name;
  }
  return names;
}

std::string DxfText(const std::string& cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (unsigned char c : cp1252) {
    const char16_t u = Cp1252ToUnicode(c);
    // Printability is judged on the Unicode value, but the original byte is kept, so the text
    // stays Windows-1252. For example, a tab (0x09) is written as "\U+0009".
    const bool printable = u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0);
    if (printable) {
      out += static_cast<char>(c);
    } else {
      out += FormatC("\\U+%04X", static_cast<unsigned>(u));
    }
  }
  return out;
}

std::string DxfNumber(double value) {
  if (!std::isfinite(value)) return "0.0";
  // Both zeros, +0.0 and -0.0, compare equal here and come out as "0.0".
  if (value == 0) return "0.0";
  char buf[400];
  const double magnitude = std::fabs(value);
  // Fixed notation between 1e-6 and 1e16 keeps ordinary values free of exponents. Outside that
  // range, general notation takes the shorter form, so 1e20 becomes "1e+20".
  const auto format =
      magnitude >= 1e-6 && magnitude < 1e16 ? std::chars_format::fixed : std::chars_format::general;
  const auto r = std::to_chars(buf, buf + sizeof buf, value, format);
  std::string s(buf, r.ptr);
  // A fixed result with no fraction gets ".0" (2 becomes "2.0"). A result with an exponent is left
  // as it is.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

}  // namespace plenmar
