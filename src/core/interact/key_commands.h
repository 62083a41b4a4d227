// The keys of the drawing window: the shortcut table, the translated shortcut list, and the
// yes/no answers taken from released keys.
#pragma once

#include <string>

#include "platform/surface.h"

namespace plenmar {

struct ModelContext;
struct PointerContext;
struct PrintContext;

// The code a typed key acts by: with a language file loaded, a character found in the
// translated shortcut list acts as 500 + its position there (from 1).
int translateKey(const ModelContext& v, int key);

// A typed character: ASCII code, Ctrl+letter as the letter's code - 64, Backspace 8, Esc 27.
void drawWindowKeyPress(PointerContext& v, Surface& s, int index, int key);

// A released key, by its virtual key code (letters are their upper-case codes).
void drawWindowKeyUp(PrintContext& v, int index, int keyCode, int shift);

// The commands of the key table that menus also offer.
enum class ShortcutCommand { Fit, Half, Double, Last, Window, Redraw, Rotate, Axis, Endpoints };

// The key that runs a command, as a menu shows it: its letter, or with a language file loaded
// the letter at the command's place in the translated shortcut list (in the code page).
std::string shortcutKeyText(const ModelContext& v, ShortcutCommand command);

}  // namespace plenmar
