// The records the pointer, the keys and the pick commands read and write: everything below,
// and the last pick, the reports and the hooks later commands plug in.
#pragma once

#include "interact/interact_hooks.h"
#include "interact/pick_context.h"
#include "print/print_context.h"

namespace plenmar {

struct PointerContext : PrintContext {
  using PrintContext::PrintContext;

  InteractHooks hooks;
  PickResult pick;
  ReportState report;

  PickContext pickContext() { return {*this, pick, report}; }
};

}  // namespace plenmar
