// Analyse and Distance, the pick tool: a state machine over PickState's command and step.
//   None/0          --Analyse or Distance armed-->  command/1   highlights and analysis mode end
//   Analyse/1       --left click (Idle pointer)-->  Analyse/1   element picked and reported
//   Distance/1      --left click-->                 Distance/2  first position kept
//   Distance/2      --left click-->                 Distance/2  distance from the last position
//   any             --Esc, analysis window closed--> None/0
#include "interact/pick_commands.h"

#include "interact/analysis.h"
#include "interact/distance.h"
#include "interact/pick_context.h"
#include "interact/pick_search.h"
#include "text/status_line.h"
#include "view/highlights.h"
#include "view/redraw.h"

namespace plenmar {

namespace {

void Arm(PickContext c, Surface& s, PickCommand command, MessageId prompt, MessageId caption) {
  DrawContext& v = c.draw;
  EndAnalyseMode(c);
  removeHighlights(v, s);
  PickState& p = v.picking;
  if (v.options.DrawingPointer == kCustomPointer) {
    v.ui.SetReportPointer(kCustomPointer);
    v.ui.SetDrawingPointer(kAnalysisPointer);
    p.AnalyseIconInUse = true;
  }
  v.status.StatusText = v.Messages[prompt];
  ShowStatus(v.status, v.ui);
  p.step = 1;
  p.command = command;
  p.AnalyseCaption = v.Messages[caption];
}

}  // namespace

void armAnalyse(PickContext c, Surface& s) {
  Arm(c, s, PickCommand::Analyse, MessageId::PickAnalyse, MessageId::AnalyseCaption);
}

void armDistance(PickContext c, Surface& s) {
  Arm(c, s, PickCommand::Distance, MessageId::PickDistanceFirst, MessageId::DistanceCaption);
}

void runPickCommand(PickContext c, Surface& s) {
  DrawContext& v = c.draw;
  PickState& p = v.picking;
  if (p.step == 1) {
    p.SavedPrompt = v.status.StatusText;
    if (p.command == PickCommand::Analyse) {
      PickSearch(v, c.pick, s);
      analysisStep(c, s);
    } else if (p.command == PickCommand::Distance) {
      PickSearch(v, c.pick, s);
      firstDistancePick(c, s);
    }
  } else if (p.step == 2 && p.command == PickCommand::Distance) {
    PickSearch(v, c.pick, s);
    nextDistancePick(c, s);
  }
}

void fileMenuOpened(DrawContext& v) {
  if (!v.picking.AnalyseIconInUse) return;
  v.ui.SetDrawingPointer(kCustomPointer);
  v.picking.AnalyseIconInUse = false;
}

}  // namespace plenmar
