// The About box: the program, the maker, the drawing loaded, the settings file and the
// computer it runs on.
#pragma once

#include <string>

#include "platform/system_info.h"

namespace plenmar {

struct Viewer;

// Four characters naming this build.
inline constexpr const char* kBuildCode = "PV53";

std::string BuildAboutText(const Viewer& v, const SystemInfo& info);

// Shows the text in an information box titled "About".
void ShowAbout(Viewer& v, const SystemInfo& info);

}  // namespace plenmar
