// The numbered user-interface texts and the reading of the override file.
#include "text/message_table.h"

#include <fstream>
#include <istream>

#include "platform/line_reader.h"
#include "platform/numeric_text.h"

namespace plenmar {

// Entry 0; SetUpMessageTable puts it back after reading the override file, so a translation cannot
// replace it.
const char* const kNoticeText =
    "Plenmar View - viewer for Plenmar geometry drawings.\r\n"
    "Copyright (c) Ostrelund. All rights reserved.\r\n"
    "This program reads drawings and never changes them.";

namespace {

// The longest line ReadBoundedLine is asked to keep: 1,048,576 characters.
constexpr size_t kLongestOverrideLine = 1 << 20;

// One built-in text and the table number it goes to; the numbers skip, and every number not listed
// stays empty.
struct BuiltIn {
  int n;
  const char* text;
};

// Entries this program shows; the others stay empty but keep their numbers.
constexpr BuiltIn kBuiltIn[] = {
    {2, "  build: "},
    {4, "  Length:"},
    {8, "  T"},
    {10, "  Taper:"},
    {13, "  X"},
    {14, "  Y"},
    {16, "  Z:"},
    {22, " Arcs:"},
    {36, " for Linux desktops"},
    {38, " has been Denied Write Access to file ["},
    {50, " Lines:"},
    {93, " unknown"},
    {95, " version: "},
    {117, "&About"},
    {121, "&Axis Visible"},
    {122, "&Background..."},
    {136, "&Continue"},
    {138, "&Dimension"},
    {139, "&Distance"},
    {140, "&Double"},
    {142, "&Endpoints Visible"},
    {143, "&Escape"},
    {146, "&File"},
    {148, "&Fit"},
    {152, "&Half"},
    {154, "&Help"},
    {156, "&Last"},
    {164, "&New"},
    {167, "&Open..."},
    {173, "&Redraw"},
    {177, "&Screen Centre"},
    {178, "&Screen"},
    {181, "&Settings"},
    {192, "&Window"},
    {194, "&Zoom"},
    {203, "About"},
    {217, "Anal&yse"},
    {218, "Analyse [Arc] Element:"},
    {219, "Analyse [Line] Element:"},
    {220, "Analyse [Point] Element:"},
    {221, "Analyse"},
    {222, "ANALYSE.TXT file CLOSED"},
    {223, "ANALYSE.TXT file OPENED"},
    {224, "ANALYSE.TXT"},
    {227, "Angle:"},
    {255, "Bad Filename"},
    {269, "Burn Geometry"},
    {271, "Button bar on left of screen"},
    {287, "Cancel"},
    {295, "Chain Not found"},
    {304, "Change in display units Requires Regen"},
    {311, "Circles not intersecting"},
    {324, "Colour"},
    {329, "Concentric circles"},
    {330, "Confirm"},
    {346, "CPU: "},
    {349, "Create Error"},
    {353, "Cross Hair"},
    {365, "Decimal Places"},
    {366, "Default"},
    {368, "Delete all Geometry"},
    {369, "Delete Current Geometry"},
    {375, "Delete"},
    {378, "Depth:"},
    {397, "Distance"},
    {398, "Distance:"},
    {400, "Double clicking saves text to Clipboard"},
    {403, "Drill"},
    {416, "E&xit"},
    {417, "Ea:"},
    {434, "Error Type"},
    {437, "Error"},
    {464, "File ["},
    {467, "Filename"},
    {474, "Fit the screen using the current view"},
    {483, "Geometry Error"},
    {485, "Geometry"},
    {504, "Height"},
    {510, "Identifier"},
    {512, "Import"},
    {540, "L:"},
    {542, "Layer"},
    {543, "Layers"},
    {565, "Len:"},
    {567, "Level:"},
    {569, "Line and Circle not intersecting"},
    {583, "Loaded File ["},
    {584, "LoadElem Error"},
    {598, "Maximum Geometry Items Exceeded"},
    {601, "Meg:"},
    {602, "Memory:"},
    {618, "Mouse Cursor"},
    {652, "Number outside Range"},
    {659, "Offset Greater than Radius"},
    {660, "Ok"},
    {670, "Operation not possible"},
    {671, "Options"},
    {681, "Parallel Lines"},
    {705, "Pick Element to Analyse"},
    {715, "Pick first position for Window"},
    {716, "Pick First position"},
    {724, "Pick New Screen Centre"},
    {726, "Pick Next position"},
    {734, "Pick second position for Window"},
    {735, "Pick Second position"},
    {752, "Please re-try, position not valid!"},
    {768, "Points make a Line"},
    {772, "Points:"},
    {778, "Pr&int..."},
    {781, "Prin&ter Setup..."},
    {782, "Print Geometry"},
    {795, "Rad:"},
    {796, "Radius Greater than Maximum Rad"},
    {805, "Reading File ["},
    {837, "Ro&tate"},
    {841, "Rotate axes X+"},
    {842, "Rotate axes X-"},
    {843, "Rotate axes Y+"},
    {844, "Rotate axes Y-"},
    {846, "Rotation angle in X"},
    {847, "Rotation angle in Y"},
    {853, "s:"},
    {854, "Sa:"},
    {860, "SaveElem Error"},
    {863, "Screen Resolution: "},
    {864, "Screen Rotation"},
    {881, "Selected Style ARL012346789"},
    {884, "Set Font Style"},
    {888, "Set to ISO"},
    {889, "Set to XY"},
    {890, "Set to ZX"},
    {891, "Set to ZY"},
    {898, "Settings"},
    {903, "Si&ze"},
    {935, "Sub unavaliable, slip not set!"},
    {944, "T:"},
    {945, "Tangency not possible"},
    {954, "Text box structure incorrect!"},
    {969, "To the "},
    {999, "Type Error"},
    {1007, "Use Graphic Pointer"},
    {1016, "Version"},
    {1019, "View ISO"},
    {1020, "View XY"},
    {1021, "Visible"},
    {1041, "X"},
    {1055, "Y"},
    {1071, "Zero Length not allowed"},
    {1076, "Zmin:"},
    {1077, "Zoom is at Maximum"},
    {1078, "Zoom is at Minimum"},
    {1089, "] is Marked Read Only"},
    {1094, "] not found"},
    {1095, "]! Allow Write Access?"},
    {1098, "VACDFHMRSTUWZPLBE"},
    {1099, "Ostrelund"},
    {1145, "Printer"},
    {1146, "Portrait"},
    {1147, "Landscape"},
    {1148, "Select Printer and Orientation"},
    {1150, "No web browser could be started to open "},
    // The viewer's own texts, after the design's slots; see message_ids.h.
    {1183, "Print Pre&view..."},
    {1184, "Save View &As..."},
    {1185, "&Export"},
    {1186, "&Copy Picture"},
    {1187, "Open Captures &Folder"},
    {1188, "&Reload"},
    {1189, "Reload &When the File Changes"},
    {1190, "Analysis &Log"},
    {1191, "&Pan shows the drawing moving"},
    {1192, "Smooth &Lines"},
    {1193, "&Manual"},
    {1194, "Reloaded %1"},
    {1195, "%1 cannot be read: the drawing shown is kept"},
    {1196, "%1 changed on disk and was read again"},
    {1197, "%1 is no longer there: the drawing shown is kept"},
    {1198, "Saved %1"},
    {1199, "Could not write %1"},
    {1200, "Could not save %1: %2"},
    {1201, "Exported %1"},
    {1202, "Exported %1: no element in it is on a shown layer"},
    {1203, "Export cancelled: %1 was not written"},
    {1204, "Could not export %1"},
    {1205, "The window's picture is on the clipboard"},
    {1206, "No file manager could be started to show %1."},
    {1207, "The manual is not installed."},
    {1208, "Replace"},
    {1209, "%1 already exists.\nDo you want to replace it?"},
    {1210, "No printer is installed."},
    {1211, "Print area"},
    {1212, "Whole drawing"},
    {1213, "Scale 1:"},
    {1214, "&Print"},
    {1215, "P&rinter..."},
    {1216, "&Close"},
    {1217, "%1, the window"},
    {1218, "%1, the whole drawing"},
    {1219, "%1, 1:%2"},
    {1220, "The drawing window has no size, so there is nothing to print."},
    {1221, "The printer %1 is no longer installed."},
    {1222, "The page could not be printed."},
    {1223, "%1 cut short by Esc: %2 of %3 elements printed"},
    {1224, "The scale 1:%1 cannot be printed: N must be a number above 0 and at most %2."},
    {1225, "Print Area"},
    {1226, "The printer %1 reported an error."},
    {1227, "The page could not be started on %1."},
    {1228, "The page could not be finished on %1."},
    {1229, "Cannot write %1: %2"},
    {1230, "The page could not be compressed."},
    {1231, "Save PDF"},
    {1232, "PDF files (*.pdf)"},
    {1233, "PNG image (*.png)"},
    {1234, "Bitmap (*.bmp)"},
    {1235, "Enhanced metafile (*.emf)"},
    {1236, "PDF document (*.pdf)"},
    {1237, "SVG drawing (*.svg)"},
    {1238, "DXF drawing (*.dxf)"},
    {1239, "cannot write %1: %2"},
    {1240, "%1 - logging is off"},
    {1241, "Cannot write %1"},
    {1242, "%1 - the last log kept as %2"},
    {1243, " - %1 characters the code page lacks are shown as ?"},
    {1244, "more"},
    {1245, "&Yes \x96 replace"},
    {1246, "&No \x96 add"},
};

// Checked at compile time: a built-in number outside 0..kSize-1 fails the static_assert below,
// which is what lets FillMessageTable index without a bound check.
constexpr bool EveryNumberInTheTable() {
  for (const BuiltIn& b : kBuiltIn)
    if (b.n < 0 || b.n >= MessageTable::kSize) return false;
  return true;
}
static_assert(EveryNumberInTheTable());

// A lasting empty string, so operator[] can return a reference for a number outside the table.
const std::string kEmpty;

}  // namespace

const std::string& MessageTable::operator[](int n) const {
  // E.g. -1 or 1400 gives the empty string rather than touching entries_.
  if (n < 0 || n >= kSize) return kEmpty;
  return entries_[static_cast<size_t>(n)];
}

void MessageTable::Set(int n, std::string text) {
  // A number outside the table is ignored.
  if (n >= 0 && n < kSize) entries_[static_cast<size_t>(n)] = std::move(text);
}

void MessageTable::FillMessageTable() {
  // Clearing first drops any earlier overrides, so refilling restores exactly the built-in table.
  for (auto& e : entries_) e.clear();
  for (const BuiltIn& b : kBuiltIn) entries_[static_cast<size_t>(b.n)] = b.text;
  // kBuiltIn has no entry 0, so the notice is set here.
  entries_[0] = kNoticeText;
}

// Each useful line: a number, anything, a double quote, the new text and one closing
// character. The number of a line is kept even when the line is skipped, and reading stops
// once it is past the last entry of the whole table, the viewer's own texts included (the
// design stopped after 1182, which had no texts after it). A number that does not fit 16 bits
// keeps the one before.
void MessageTable::LoadMessageOverrides(std::istream& file) {
  // Until a line gives a number, texts go to entry 0.
  int current = 0;
  std::string line;
  // Line by line in bounded memory: a text longer than any the window shows is cut.
  while (current <= kSize - 1 && ReadBoundedLine(file, line, kLongestOverrideLine)) {
    // Lines from a CRLF file keep their carriage return, which would otherwise be taken as the
    // closing character that the pop_back below removes.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A number that ToInt16 accepts becomes current even when the line carries no text; 70000
    // fails it and the previous number stays.
    if (auto n = Num(line)) {
      if (auto v = ToInt16(*n)) current = *v;
    }
    // A line without a double quote gives no text but may still have moved current.
    const size_t quote = line.find('"');
    if (quote == std::string::npos) continue;
    // Trailing spaces go before the cut, so the character dropped below is the one closing the
    // text and not a blank; only spaces, never the quote, are trimmed, so quote + 1 stays within
    // the string.
    std::string text = RTrimSpaces(line).substr(quote + 1);
    // Nothing after the quote: the entry keeps its text.
    if (text.empty()) continue;
    // A number of 1400 or more, or below 0, skips its text; one of 1400 or more also ends the loop
    // at the next check.
    if (current < 0 || current > kSize - 1) continue;
    // Drops the closing character: after the quote, Version" becomes Version, and a bare " leaves
    // an empty entry.
    text.pop_back();
    // Replaces the built-in or an earlier line's text for the same number, so a later line with
    // that number wins.
    entries_[static_cast<size_t>(current)] = std::move(text);
  }
}

// The order matters: built-ins first, then the overrides on top, then entry 0 forced back.
bool SetUpMessageTable(MessageTable& table, const std::string& overridePath) {
  table.FillMessageTable();
  // Binary mode keeps each line's bytes as stored; the carriage return is handled in
  // LoadMessageOverrides.
  std::ifstream file(overridePath, std::ios::binary);
  // An override file that cannot be opened leaves the built-in table, with the notice, in place.
  const bool found = static_cast<bool>(file);
  if (found) table.LoadMessageOverrides(file);
  table.Set(0, kNoticeText);
  // True means the file opened, whether or not any of its lines set an entry.
  return found;
}

}  // namespace plenmar
