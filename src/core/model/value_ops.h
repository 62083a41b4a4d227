// Small in-place value operations and the text helpers used for captions and messages.
#pragma once

#include <string>
#include <utility>

namespace plenmar {

template <typename T, typename N>
void IncrementBy(T& value, N n) {
  value = static_cast<T>(value + n);
}

template <typename T, typename N>
void DecrementBy(T& value, N n) {
  value = static_cast<T>(value - n);
}

template <typename T>
void SwapValues(T& a, T& b) {
  std::swap(a, b);
}

// Shortens `path` in place to the bare name: everything up to the last "/" goes, then a
// four-character extension (".geo") when the fourth character from the end is ".".
std::string& BareFileName(std::string& path);

// Places where `find` occurs in `text`, each search starting just after the start of the
// previous hit.
int CountOccurrences(const std::string& text, const std::string& find);

}  // namespace plenmar
