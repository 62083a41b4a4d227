// Error boxes that one pass over a drawing (a read, a redraw) shows once each: a file of a
// hundred thousand bad lines must not stack a hundred thousand modal boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"

namespace plenmar {

struct RepeatedBoxes {
  int depth = 0;                                   // passes open (a read may redraw)
  std::vector<std::pair<std::string, int>> shown;  // each text shown, and the repeats held back
};

// Opens a pass; passes nest and the outermost one counts.
void BeginBoxPass(RepeatedBoxes& boxes);
// True when a box with this text is to be shown: outside a pass, or its first time in the pass.
// A repeat is only counted.
bool FirstBoxOfPass(RepeatedBoxes& boxes, const std::string& text);
// Closes a pass. At the outermost one, when repeats were held back, the status panel shows the
// prompt followed by their counts; the prompt itself stays as it was.
void EndBoxPass(RepeatedBoxes& boxes, const std::string& prompt, Ui& ui);

}  // namespace plenmar
