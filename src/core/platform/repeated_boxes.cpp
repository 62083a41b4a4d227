// Once-per-pass error boxes and the count of the repeats on the status panel.
#include "platform/repeated_boxes.h"

namespace plenmar {

// depth is tested before it is raised, so only the outermost pass, opening from 0, empties the
// list; a redraw nested in a read keeps counting against the boxes the read already showed.
void BeginBoxPass(RepeatedBoxes& boxes) {
  if (boxes.depth++ == 0) boxes.shown.clear();
}

bool FirstBoxOfPass(RepeatedBoxes& boxes, const std::string& title, const std::string& text) {
  if (boxes.depth == 0) return true;
  for (RepeatedBoxes::Shown& seen : boxes.shown) {
    if (seen.title == title && seen.text == text) {
      ++seen.repeats;
      return false;
    }
  }
  boxes.shown.push_back({title, text, 0});
  return true;
}

void EndBoxPass(RepeatedBoxes& boxes, const std::string& prompt, const std::string& more, Ui& ui) {
  // A close with no pass open is ignored, so depth never goes below 0; an inner close only lowers
  // depth and leaves the counts for the outermost one.
  if (boxes.depth == 0 || --boxes.depth > 0) return;
  std::string note;
  for (const RepeatedBoxes::Shown& seen : boxes.shown) {
    if (seen.repeats == 0) continue;
    note += "  (" + std::to_string(seen.repeats) + " " + more + ": " + seen.title + ")";
  }
  boxes.shown.clear();
  if (!note.empty()) ui.SetStatusCaption(" " + prompt + note);
}

}  // namespace plenmar
