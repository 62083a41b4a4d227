// The records the model's functions read and write: the seams, the texts, the settings and
// the element store with its layers. The layers above extend it with their own records.
#pragma once

#include "model/element_store.h"
#include "model/event_gate.h"
#include "model/file_state.h"
#include "model/layer_table.h"
#include "model/viewer_events.h"
#include "platform/helper_maths.h"
#include "platform/repeated_boxes.h"
#include "platform/ui.h"
#include "settings/options.h"
#include "settings/settings.h"
#include "text/geometry_errors.h"
#include "text/message_table.h"
#include "text/status_line.h"

namespace plenmar {

struct ModelContext {
  ModelContext(Ui& u, Clock& c) : ui(u), clock(c) {}
  ModelContext(const ModelContext&) = delete;
  ModelContext& operator=(const ModelContext&) = delete;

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
  EventGate gate{ui, clock};
  ViewerNews news;  // the window listens; the gate's work is told through it too
  NamedNumbers AnalyseValues{};
  AppPaths paths;
  FileState files;
  ProgressBar progress;
  RepeatedBoxes boxes;

  StoreContext storeContext() { return {store, cur, layers, Messages, ui, boxes}; }
};

}  // namespace plenmar
