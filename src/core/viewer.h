// The records of one run of the viewer, owned together so that a test builds a fresh one in a
// line and no state is global.
#pragma once

#include "app/geometry_errors.h"
#include "app/message_table.h"
#include "app/options.h"
#include "app/settings.h"
#include "app/status_line.h"
#include "model/element_store.h"
#include "model/layer_table.h"
#include "model/yield.h"
#include "platform/helper_maths.h"
#include "platform/ui.h"

namespace plenmar {

struct Viewer {
  // Built-in texts, default options, an empty store with its placeholders.
  Viewer(Ui& ui, Clock& clock);

  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  Ui& ui;
  Clock& clock;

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

  StoreContext storeContext() { return {store, cur, layers, Messages, ui}; }
  void Yield() { YieldIfDue(yield, clock, ui); }
};

// Applies the options and the layer table read from both stores.
void LoadSettings(Viewer& viewer, const SettingsFile& settings, const UserSettings& user);

}  // namespace plenmar
