// The texts of geometry errors (1..16) and the names of punctuation symbols (17..30).
#pragma once

#include <array>
#include <string>

#include "text/message_table.h"

namespace plenmar {

struct GeometryErrorTexts {
  std::array<std::string, 31> text;  // index 0 unused
  const std::string& operator()(int n) const { return text.at(static_cast<size_t>(n)); }
};

// Copies the table's texts, so an override file changes them too.
GeometryErrorTexts FillGeometryErrorText(const MessageTable& messages);

}  // namespace plenmar
