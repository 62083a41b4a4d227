// What the main window shows of the records: its check marks, its layer box and the file it
// watches, said by the core so that the window reads no record itself.
#pragma once

#include <string>

#include "platform/surface.h"
#include "view/view_state.h"

namespace plenmar {

struct DrawContext;
struct ModelContext;
struct Viewer;

// The Axis and Endpoints items and the named-view buttons.
struct ViewChecks {
  bool axes = false;
  bool endpoints = false;
  ViewButtons buttons = ViewButtons::XY;
};
ViewChecks viewChecks(const DrawContext& v);

// The items that switch an option or the analysis log.
struct OptionChecks {
  bool reloadWhenChanged = false;
  bool analyseLog = false;
  bool livePan = false;
  bool smoothLines = false;
};
OptionChecks optionChecks(const Viewer& v);

// How the window and its dialogs look beyond the checks.
struct WindowLook {
  bool pointerFinger = false;  // the pointing hand over the bar's controls and the dialogs'
  bool barLeft = false;        // the button bar on the left
  Colour background = 0;       // the drawing's, which the colour dialog starts from
  bool backWhite = false;      // the window's own back colour round the drawing: white or black
};
WindowLook windowLook(const DrawContext& v);

// The report window's font size (0: the desktop's) and its tip (empty: none, as untranslated).
struct ReportWindowLook {
  int pointSize = 0;
  std::string tip;
};
ReportWindowLook reportWindowLook(const ModelContext& v);

// The layer box: the active layer's name.
std::string activeLayerName(const ModelContext& v);

// The file the window watches: the drawing's one file when it follows its file, else empty
// (a drawing added to with "No" is read from several).
std::string watchedFile(const ModelContext& v);

}  // namespace plenmar
