// The numbered table of user-interface texts, filled with built-in texts and optionally
// overridden from a translation file.
#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "text/message_ids.h"

namespace plenmar {

class MessageTable {
 public:
  // The design's slots, 0..1182, which override files written for it address.
  static constexpr int kDesignSize = 1183;
  // Then the viewer's own texts, 1183..1399: past the design's slots, so that a design file's
  // texts of its own for the free slots never caption them; a language file reaches them too.
  static constexpr int kOwnFirst = kDesignSize;
  static constexpr int kSize = 1400;

  MessageTable() { FillMessageTable(); }

  // Entry n, 0 <= n < kSize; an empty text for any other number.
  const std::string& operator[](int n) const;
  const std::string& operator[](MessageId id) const { return (*this)[static_cast<int>(id)]; }
  void Set(int n, std::string text);

  // Sets every entry, in index order, to its built-in text.
  void FillMessageTable();
  // Replaces entries from an override file (see the .cpp for the line rules).
  void LoadMessageOverrides(std::istream& file);

 private:
  std::array<std::string, kSize> entries_;
};

// Fills the table, applies the override file at `overridePath` when it exists, and sets
// entry 0 to the notice text. True when the override file was found.
bool SetUpMessageTable(MessageTable& table, const std::string& overridePath);

// The program's notice text: entry 0, whatever an override file says.
extern const char* const kNoticeText;

// The name of the override file.
inline constexpr const char* kMessageOverrideFile = "Plenmar.rc";

}  // namespace plenmar
