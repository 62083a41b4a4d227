// The records of one run of the viewer, owned together so that a test builds a fresh one in a
// line and no state is global. Each layer's functions see only the part of it that is theirs
// (ModelContext, DrawContext, PrintContext, PointerContext).
#pragma once

#include "interact/pointer_context.h"
#include "platform/ui.h"

namespace plenmar {

struct Viewer : PointerContext {
  // Built-in texts, default options, an empty store with its placeholders, no settings stores.
  Viewer(Ui& ui, Clock& clock);
};

// Reads the options and the layer table from both stores, keeps the stores for later writes,
// and gives the view, the redraw, the colours and the fonts their start values.
void LoadSettings(Viewer& viewer, const SettingsFile& settings, const UserSettings& user);

// Gives the view, redraw, colour and font records the values of `viewer.options`.
void ApplyOptions(Viewer& viewer);

}  // namespace plenmar
