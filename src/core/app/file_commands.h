// The File commands New and Open, and dropped files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/geometry_reader.h"
#include "platform/surface.h"

namespace plenmar {

struct Viewer;

inline constexpr const char* kOpenFilter = "Plenmar Files *.geo;*.kvt|*.geo;*.kvt";
inline constexpr const char* kTempLayerFile = "MyTempKVT.Geo";

// Empties the drawing after a confirmation when it holds elements; resets the view and fits.
// False when the user kept the drawing, or while a print runs.
bool fileNew(Viewer& v, Surface& s);

// Reads PendingOpenPath (OpenWithoutDialog) or a file chosen in the Open dialog. The result
// says what became of the file; nothing when no file was read at all (cancelled, wrong type,
// a print running).
std::optional<ReadOutcome> fileOpen(Viewer& v, Surface& s);
// The same, with `pictureIsRedraw` set when the window shows what a full redraw would draw
// now: the read drew every element in the redraw's order and nothing else (the caller that
// redraws after Open can leave that out).
std::optional<ReadOutcome> fileOpen(Viewer& v, Surface& s, bool& pictureIsRedraw);

// Open of a path the program already has (the command line's, a recent file's), without the
// dialog.
std::optional<ReadOutcome> fileOpenPath(Viewer& v, Surface& s, const std::string& path);
std::optional<ReadOutcome> fileOpenPath(Viewer& v, Surface& s, const std::string& path,
                                        bool& pictureIsRedraw);

// The first of the dropped files, when it is a ".geo" or ".kvt" file.
std::optional<ReadOutcome> dropFiles(Viewer& v, Surface& s, const std::vector<std::string>& files);

// The view New starts from: the default scale, the world origin in the middle of the window.
void startView(Viewer& v, Surface& s);

}  // namespace plenmar
