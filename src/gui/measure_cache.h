// Text measures already taken, by font and text: shaping a text costs far more than a lookup,
// and drawings repeat their texts (dimension values, labels) many times.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/surface.h"

namespace plenmar {

class MeasureCache {
 public:
  // The measure of `text` in `font`, taken by `measure` the first time only.
  template <typename Measure>
  TextExtent Get(const LogFont& font, const std::string& text, Measure measure) {
    std::string key = std::to_string(font.height) + ',' + std::to_string(font.width) + ',' +
                      std::to_string(font.weight) + ',' + font.face + '\n' + text;
    const auto known = kept_.find(key);
    if (known != kept_.end()) return known->second;
    if (kept_.size() >= kMost) kept_.clear();
    const TextExtent extent = measure();
    kept_.emplace(std::move(key), extent);
    return extent;
  }

 private:
  static constexpr size_t kMost = 16384;
  std::unordered_map<std::string, TextExtent> kept_;
};

}  // namespace plenmar
