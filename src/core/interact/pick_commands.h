// The pick commands of the Dimension menu, Analyse and Distance: arming them, and handing
// each left click to the step the command is at.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;
struct PickContext;

// "Anal&yse" and "&Distance": end the analysis mode, take the highlights away, and wait for
// the first pick.
void armAnalyse(PickContext c, Surface& s);
void armDistance(PickContext c, Surface& s);

// A left click with no pointer command armed.
void runPickCommand(PickContext c, Surface& s);

// The File menu opened: the main pointer picture comes back; the command stays armed.
void fileMenuOpened(DrawContext& v);

}  // namespace plenmar
