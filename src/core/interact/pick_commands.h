// The pick commands of the Dimension menu, Analyse and Distance: arming them, and handing
// each left click to the step the command is at.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct Viewer;

// "Anal&yse" and "&Distance": end the analysis mode, take the highlights away, and wait for
// the first pick.
void armAnalyse(Viewer& v, Surface& s);
void armDistance(Viewer& v, Surface& s);

// A left click with no pointer command armed.
void runPickCommand(Viewer& v, Surface& s);

// Draws the highlighted elements once more (the not-xor pen takes them away) and forgets
// them. A highlight past the end of the store is forgotten without drawing.
void removeHighlights(Viewer& v, Surface& s);

// The File menu opened: the main pointer picture comes back; the command stays armed.
void fileMenuOpened(Viewer& v);

}  // namespace plenmar
