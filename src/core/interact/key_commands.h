// The keys of the drawing window: the shortcut table, the translated shortcut list, and the
// yes/no answers taken from released keys.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct PointerContext;

// The code a typed key acts by: with a language file loaded, a character found in the
// translated shortcut list acts as 500 + its position there (from 1).
int translateKey(const PointerContext& v, int key);

// A typed character: ASCII code, Ctrl+letter as the letter's code - 64, Backspace 8, Esc 27.
void drawWindowKeyPress(PointerContext& v, Surface& s, int index, int key);

// A released key, by its virtual key code (letters are their upper-case codes).
void drawWindowKeyUp(PointerContext& v, int index, int keyCode, int shift);

// The frame's key hook; it has nothing to do.
void LookKeys(int keyCode);

}  // namespace plenmar
