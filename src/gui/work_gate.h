// What the window holds back while a long piece of work (a print, an export) lets events run:
// every input but Escape, and closing.
#pragma once

class QEvent;

namespace plenmar {

// True when `event` is Escape pressed (not repeated); such a press is held back too.
bool IsEscapePress(const QEvent* event);

// True when `event` must not reach its target during the work; a close is refused on the way.
bool HoldDuringWork(QEvent* event);

}  // namespace plenmar
