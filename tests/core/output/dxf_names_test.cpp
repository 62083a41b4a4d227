// DXF layer names, texts and numbers: what readers would refuse or misread.
#include "output/dxf_names.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/layer_table.h"

namespace plenmar {
namespace {

LayerTable Named(std::initializer_list<std::string> names) {
  LayerTable t;
  size_t i = 0;
  for (const std::string& n : names) t.LayerName[i++] = n;
  for (; i < LayerTable::kLayers; ++i) t.LayerName[i] = "Layer " + std::to_string(i);
  return t;
}

// A forbidden character left in would make the file unreadable; a duplicate would merge two
// layers, and a layer named "0" would merge with the always-shown layers 10 and above.
TEST(DxfLayerNames, ForbiddenCharactersDuplicatesAndTheZeroLayer) {
  const auto n = DxfLayerNames(Named({"A/B:C", "Holes", "holes", "0", "", " Pad "}), false);
  EXPECT_EQ(n[0], "A_B_C");
  EXPECT_EQ(n[1], "Holes");
  EXPECT_EQ(n[2], "holes_2");
  EXPECT_EQ(n[3], "0_2");
  EXPECT_EQ(n[4], "LAYER4");
  EXPECT_EQ(n[5], "_Pad_");
  EXPECT_EQ(n[10], "0");
}

// R12 names are capitals, digits, $, - and _ only, at most 31 long.
TEST(DxfLayerNames, R12KeepsToItsCharactersAndLength) {
  const auto n = DxfLayerNames(
      Named({"Centre lines", "a-b_c$d", std::string(40, 'x'), std::string(40, 'X')}), true);
  EXPECT_EQ(n[0], "CENTRE_LINES");
  EXPECT_EQ(n[1], "A-B_C$D");
  EXPECT_EQ(n[2], std::string(31, 'X'));
  EXPECT_EQ(n[3], std::string(29, 'X') + "_2");
}

TEST(DxfText, CharactersOutsideThePageBecomeUnicodeEscapes) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"Plain 12", "Plain 12"},
                        Case{"\xD8 8 \xB0 \x80", "\xD8 8 \xB0 \x80"},  // Ø ° € are in the page
                        Case{"a\tb", "a\\U+0009b"}, Case{"x\x81y\x9D", "x\\U+0081y\\U+009D"},
                        Case{"\x7F", "\\U+007F"}})
    EXPECT_EQ(DxfText(c.in), c.out) << c.in;
}

// Coordinates must read back exactly (the tests compare within 1e-9 of --dump) and without an
// exponent for the sizes drawings have.
TEST(DxfNumber, ExactAndFixed) {
  struct Case {
    double in;
    const char* out;
  };
  for (const Case& c :
       {Case{0, "0.0"}, Case{1, "1.0"}, Case{-0.25, "-0.25"}, Case{900000000, "900000000.0"},
        Case{0.1, "0.1"}, Case{123456.789012345, "123456.789012345"}})
    EXPECT_EQ(DxfNumber(c.in), c.out);
  for (double v : {1.0 / 3, -898765432.123456789, 1e-7, 2.5e17})
    EXPECT_EQ(std::strtod(DxfNumber(v).c_str(), nullptr), v) << DxfNumber(v);
}

}  // namespace
}  // namespace plenmar
