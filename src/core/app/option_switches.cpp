// The switched options and their keys.
#include "app/option_switches.h"

#include <utility>

#include "model/model_context.h"

namespace plenmar {

void setOptionSwitch(ModelContext& v, OptionSwitch which, bool on) {
  // The lambda returns the option's field and its stored key together, so the value set and the
  // key written always belong to the same switch.
  const auto [option, key] = [&]() -> std::pair<bool*, const char*> {
    switch (which) {
      case OptionSwitch::ReloadWhenChanged:
        return {&v.options.ReloadWhenChanged, "ReloadWhenChanged"};
      case OptionSwitch::LivePan:
        return {&v.options.LivePan, "LivePan"};
      case OptionSwitch::SmoothLines:
        break;
    }
    // SmoothLines breaks out of the switch and ends up at this return, which also handles any
    // value outside the three enumerators.
    return {&v.options.SmoothLines, "SmoothLines"};
  }();
  *option = on;
  v.user.Write(kUserApp, kViewerSection, key, on ? "1" : "0");
}

}  // namespace plenmar
