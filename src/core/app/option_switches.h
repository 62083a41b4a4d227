// The check items that switch a stored option: the option set and kept in the per-user store.
#pragma once

namespace plenmar {

struct ModelContext;

enum class OptionSwitch { ReloadWhenChanged, LivePan, SmoothLines };

void setOptionSwitch(ModelContext& v, OptionSwitch which, bool on);

}  // namespace plenmar
