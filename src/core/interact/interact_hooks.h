// What later commands plug into the keys and the pop-up menu; an empty hook leaves its
// command out.
#pragma once

#include <functional>

namespace plenmar {

struct InteractHooks {
  std::function<void()> showRotation;       // "V": the rotation window
  std::function<bool()> rotationAvailable;  // whether the rotate item is shown
};

}  // namespace plenmar
