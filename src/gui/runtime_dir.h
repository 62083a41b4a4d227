// The per-user runtime folder Qt expects: made when the session did not provide one.
#pragma once

namespace plenmar {

// When XDG_RUNTIME_DIR is not set (a root shell, a bare X server), points it at a private
// /tmp/runtime-<uid> folder, made with mode 0700 when missing. A folder there that is not
// the user's own, or open to others, is left alone.
void PrepareRuntimeDirectory();

}  // namespace plenmar
