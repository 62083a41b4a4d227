// The viewer's records and their set-up.
#include "app/viewer.h"

#include "view/fonts.h"

namespace plenmar {

// The base is built from the ui and the clock first; the remaining steps run in the body.
// ApplyOptions comes last, so that every record starts from the default options.
Viewer::Viewer(Ui& u, Clock& c) : PointerContext(u, c) {
  GeometryErrorText = FillGeometryErrorText(Messages);
  // Slot 0 of AnalyseValues holds pi. The reports fill slots from 1 upward and never write slot 0.
  AnalyseValues[0] = 3.14159265358979;
  // The store is set up for the default option's element limit. LoadSettings later copies a loaded
  // limit into store.AbsoluteMaxElements through ApplyOptions.
  InitialiseElementStore(storeContext(), options.AbsoluteMaxElements);
  gate.RestartClock();
  // Each start and end of gated work goes to news with its kind. The started flag chooses between
  // workStarted and workEnded.
  gate.onWork = [this](WorkKind kind, bool started) {
    if (started) {
      news.workStarted(kind);
    } else {
      news.workEnded(kind);
    }
  };
  ApplyOptions(*this);
}

// Each call resets the view: window 0 becomes current and its scale goes back to DefaultScale.
// Earlier zooms are lost.
void ApplyOptions(Viewer& v) {
  const Options& o = v.options;
  v.status.ErrorSoundType = o.ErrorSoundType;
  v.store.AbsoluteMaxElements = o.AbsoluteMaxElements;

  v.view.GravityField = static_cast<float>(o.GravityField);
  v.view.DefaultScale = static_cast<float>(o.DefaultScale);
  v.view.BigScreen = o.BigScreen;
  v.view.currentWindow = 0;
  v.view.window[0].scale = v.view.DefaultScale;
  // The gravity field is turned from pixels into world units at the current scale. For example, a
  // field of 8 at scale 2 gives 4.
  v.view.window[0].gravityWorld = v.view.GravityField / v.view.window[0].scale;

  v.draw.AxesVisible = o.AxesVisible;
  v.draw.AxesDotted = o.AxesDotted;
  v.draw.LineStyle = o.LineStyle;
  v.draw.ShowOutline = o.ShowOutline;
  v.draw.OpenTool = o.OpenTool;
  v.draw.ArcDrawStep = o.ArcDrawStep;
  v.draw.MatchTolerance = o.MatchTolerance;
  v.draw.MaximumChains = o.MaximumChains;
  v.draw.PrintLineWidth = o.PrintLineWidth;

  // WaitMouseUp decides whether the first corner of a window waits for the button to be released.
  v.pointer.cornerMode = o.WaitMouseUp ? PointerMode::FirstCornerWaitUp : PointerMode::FirstCorner;

  // Colour slots 17 to 23 carry the option colours. Slot 22 is derived from FeedColour, so it
  // follows any change to the feed colour.
  v.colours.code[17] = o.ChainColour;
  v.colours.code[18] = o.GroupColour;
  v.colours.code[19] = o.BackgroundColour;
  v.colours.code[20] = o.RapidColour;
  v.colours.code[21] = o.FeedColour;
  v.colours.code[22] = FeedHighlight(o.FeedColour);
  v.colours.code[23] = o.TaperColour;

  v.fonts.DimHeight = o.DimHeight;
  v.fonts.DimPlaces = o.DimPlaces;
  v.fonts.ScaleDimensions = o.ScaleDimensions != 0;
  // The face is set before dimensionFont builds the dimension font, so the font uses the new face
  // at DimHeight.
  setFontFace(v.fonts, o.ScreenFontName);
  dimensionFont(v.fonts, v.view, v.fonts.DimHeight, 0);
}

// The stores are copied for later writes. Options are read from both stores, applied, and then the
// layer table is filled with the loaded message texts.
void LoadSettings(Viewer& v, const SettingsFile& settings, const UserSettings& user) {
  v.settings = settings;
  v.user = user;
  v.options = LoadOptions(settings, user);
  ApplyOptions(v);
  LoadLayerTable(v.layers, user, v.Messages);
}

}  // namespace plenmar
