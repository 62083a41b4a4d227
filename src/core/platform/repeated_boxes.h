// Error boxes that one pass over a drawing (a read, a redraw) shows once each: a file of a
// hundred thousand bad lines must not stack a hundred thousand modal boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

namespace plenmar {

struct RepeatedBoxes {
  struct Shown {
    std::string title;
    std::string text;
    int repeats = 0;  // held back since it was shown
  };
  int depth = 0;  // passes open (a read may redraw)
  std::vector<Shown> shown;
};

// Opens a pass; passes nest and the outermost one counts.
void BeginBoxPass(RepeatedBoxes& boxes);
// True when a box with this title and text is to be shown: outside a pass, or its first time in
// the pass. A repeat of both is only counted; a box of the same title with another text is shown.
bool FirstBoxOfPass(RepeatedBoxes& boxes, const std::string& title, const std::string& text = "");
// Closes a pass. At the outermost one, when repeats were held back, the status panel shows the
// prompt followed by their counts, "(3 more: title)" with `more` the word the table gives for
// "more"; the prompt itself stays as it was.
void EndBoxPass(RepeatedBoxes& boxes, const std::string& prompt, const std::string& more, Ui& ui);

}  // namespace plenmar
