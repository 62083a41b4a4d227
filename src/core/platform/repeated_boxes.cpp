// Once-per-pass error boxes and the count of the repeats on the status panel.
#include "platform/repeated_boxes.h"

namespace plenmar {

void BeginBoxPass(RepeatedBoxes& boxes) {
  if (boxes.depth++ == 0) boxes.shown.clear();
}

bool FirstBoxOfPass(RepeatedBoxes& boxes, const std::string& text) {
  if (boxes.depth == 0) return true;
  for (auto& [seen, repeats] : boxes.shown) {
    if (seen == text) {
      ++repeats;
      return false;
    }
  }
  boxes.shown.emplace_back(text, 0);
  return true;
}

void EndBoxPass(RepeatedBoxes& boxes, const std::string& prompt, Ui& ui) {
  if (boxes.depth == 0 || --boxes.depth > 0) return;
  std::string note;
  for (const auto& [text, repeats] : boxes.shown) {
    if (repeats == 0) continue;
    note += "  (" + std::to_string(repeats) + " more: " + text + ")";
  }
  boxes.shown.clear();
  if (!note.empty()) ui.SetStatusCaption(" " + prompt + note);
}

}  // namespace plenmar
