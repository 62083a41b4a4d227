// The viewer's records and their set-up.
#include "viewer.h"

namespace plenmar {

Viewer::Viewer(Ui& u, Clock& c) : ui(u), clock(c) {
  GeometryErrorText = FillGeometryErrorText(Messages);
  AnalyseValues[0] = 3.14159265358979;
  // The store starts with the default options' AbsoluteMaxElements; LoadSettings later copies the
  // loaded value into the store.
  InitialiseElementStore(storeContext(), options.AbsoluteMaxElements);
  RestartYieldClock(yield, clock);
}

void LoadSettings(Viewer& v, const SettingsFile& settings, const UserSettings& user) {
  v.options = LoadOptions(settings, user);
  v.status.ErrorSoundType = v.options.ErrorSoundType;
  v.store.AbsoluteMaxElements = v.options.AbsoluteMaxElements;
  LoadLayerTable(v.layers, user, v.Messages);
}

}  // namespace plenmar
