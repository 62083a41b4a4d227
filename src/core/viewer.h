// The records of one run of the viewer, owned together so that a test builds a fresh one in a
// line and no state is global.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "app/geometry_errors.h"
#include "app/message_table.h"
#include "app/options.h"
#include "app/settings.h"
#include "app/status_line.h"
#include "interact/pick_search.h"
#include "interact/pointer_state.h"
#include "interact/report_state.h"
#include "model/element_store.h"
#include "model/file_state.h"
#include "model/layer_table.h"
#include "model/yield.h"
#include "output/print_state.h"
#include "platform/helper_maths.h"
#include "platform/ui.h"
#include "view/draw_state.h"
#include "view/fonts.h"
#include "view/view_state.h"

namespace plenmar {

// The axis letters of the reports and the letter pairs of the four view planes.
struct AxisLetters {
  std::string X = "X", Y = "Y", Z = "Z";
  std::array<std::pair<std::string, std::string>, 4> planes;
};

struct Viewer {
  // Built-in texts, default options, an empty store with its placeholders, no settings stores.
  Viewer(Ui& ui, Clock& clock);

  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  Ui& ui;
  Clock& clock;

  SettingsFile settings;
  UserSettings user;
  MessageTable Messages;
  GeometryErrorTexts GeometryErrorText;
  bool LanguageFileLoaded = false;
  Options options;
  StatusLine status;
  ElementStore store;
  CurrentElement cur;
  LayerTable layers;
  YieldState yield;
  NamedNumbers AnalyseValues{};
  ViewState view;
  DrawState draw;
  ColourTable colours;
  FontState fonts;
  PointerState pointer;
  InteractHooks hooks;
  PickResult pick;
  ReportState report;
  AppPaths paths;
  FileState files;
  ProgressBar progress;
  AxisLetters axes;
  RepeatedBoxes boxes;
  PrintState print;

  StoreContext storeContext() { return {store, cur, layers, Messages, ui, boxes}; }
  void Yield() { YieldIfDue(yield, clock, ui); }
};

// Reads the options and the layer table from both stores, keeps the stores for later writes,
// and gives the view, the redraw, the colours and the fonts their start values.
void LoadSettings(Viewer& viewer, const SettingsFile& settings, const UserSettings& user);

// Gives the view, redraw, colour and font records the values of `viewer.options`.
void ApplyOptions(Viewer& viewer);

}  // namespace plenmar
