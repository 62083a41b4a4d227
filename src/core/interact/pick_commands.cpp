// Analyse and Distance as a state machine over PickCommand and PickStep.
#include "interact/pick_commands.h"

#include "app/status_line.h"
#include "view/redraw.h"
#include "viewer.h"

namespace plenmar {

namespace {

void Arm(Viewer& v, Surface& s, int16_t command, int prompt, int caption) {
  if (v.hooks.endAnalyseMode) v.hooks.endAnalyseMode();
  removeHighlights(v, s);
  PointerState& p = v.pointer;
  if (v.options.DrawingPointer == kCustomPointer) {
    v.ui.SetDrawingPointer(kAnalysisPointer);
    p.AnalyseIconInUse = true;
  }
  v.status.StatusText = v.Messages[prompt];
  ShowStatus(v.status, v.ui);
  p.PickStep = 1;
  p.PickCommand = command;
  p.AnalyseCaption = v.Messages[caption];
}

void RemoveHighlight(Viewer& v, Surface& s, int32_t& element) {
  if (element > 0 && element <= v.store.ElementCount) {
    LoadElement(v.storeContext(), element);
    drawHighlighted(v, s);
  }
  element = 0;
}

}  // namespace

bool analyseAvailable(const Viewer& v) {
  return static_cast<bool>(v.hooks.analysePick);
}

bool distanceAvailable(const Viewer& v) {
  return v.hooks.firstDistancePick && v.hooks.nextDistancePick;
}

void armAnalyse(Viewer& v, Surface& s) {
  if (!analyseAvailable(v)) return;
  Arm(v, s, kPickAnalyse, 705, 221);
}

void armDistance(Viewer& v, Surface& s) {
  if (!distanceAvailable(v)) return;
  Arm(v, s, kPickDistance, 716, 397);
}

void runPickCommand(Viewer& v, Surface&) {
  PointerState& p = v.pointer;
  if (p.PickStep == 1) {
    p.SavedPrompt = v.status.StatusText;
    if (p.PickCommand == kPickAnalyse && v.hooks.analysePick) v.hooks.analysePick();
    if (p.PickCommand == kPickDistance && v.hooks.firstDistancePick) v.hooks.firstDistancePick();
  } else if (p.PickStep == 2 && p.PickCommand == kPickDistance && v.hooks.nextDistancePick) {
    v.hooks.nextDistancePick();
  }
}

void removeHighlights(Viewer& v, Surface& s) {
  if (v.draw.HighlightA <= 0 && v.draw.HighlightB <= 0) return;
  s.SetDrawMode(kNotXorPen);
  RemoveHighlight(v, s, v.draw.HighlightA);
  RemoveHighlight(v, s, v.draw.HighlightB);
  s.Refresh();
}

void fileMenuOpened(Viewer& v) {
  if (!v.pointer.AnalyseIconInUse) return;
  v.ui.SetDrawingPointer(kCustomPointer);
  v.pointer.AnalyseIconInUse = false;
}

}  // namespace plenmar
