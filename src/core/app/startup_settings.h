// The part of start-up that needs no window: folders, the settings file, the message table
// and its overrides, the options, colours, fonts and layers.
#pragma once

#include <string>

#include "platform/registry.h"

namespace plenmar {

struct Viewer;

// `installDirectory` is where the program's files live (made when missing). With
// `readOnlySettings` the per-user store refuses every write, as the command-line modes need.
void InitialiseFromSettings(Viewer& v, const Registry& registry,
                            const std::string& installDirectory, bool readOnlySettings);

}  // namespace plenmar
