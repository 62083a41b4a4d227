// Analyse and Distance as a state machine over PickCommand and PickStep.
#include "interact/pick_commands.h"

#include "app/status_line.h"
#include "interact/analysis.h"
#include "interact/distance.h"
#include "interact/pick_search.h"
#include "view/redraw.h"
#include "viewer.h"

namespace plenmar {

namespace {

void Arm(Viewer& v, Surface& s, int16_t command, int prompt, int caption) {
  EndAnalyseMode(v);
  removeHighlights(v, s);
  PointerState& p = v.pointer;
  if (v.options.DrawingPointer == kCustomPointer) {
    v.ui.SetReportPointer(kCustomPointer);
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

void armAnalyse(Viewer& v, Surface& s) {
  Arm(v, s, kPickAnalyse, 705, 221);
}

void armDistance(Viewer& v, Surface& s) {
  Arm(v, s, kPickDistance, 716, 397);
}

void runPickCommand(Viewer& v, Surface& s) {
  PointerState& p = v.pointer;
  if (p.PickStep == 1) {
    p.SavedPrompt = v.status.StatusText;
    if (p.PickCommand == kPickAnalyse) {
      PickSearch(v, s);
      analysisStep(v, s);
    } else if (p.PickCommand == kPickDistance) {
      PickSearch(v, s);
      firstDistancePick(v, s);
    }
  } else if (p.PickStep == 2 && p.PickCommand == kPickDistance) {
    PickSearch(v, s);
    nextDistancePick(v, s);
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
