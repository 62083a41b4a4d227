// Analyse: the report of a picked point, line, band line or arc; the report window's text and
// size; the ANALYSE.TXT log and its switch.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace plenmar {

struct ModelContext;
struct PickContext;

// The click of Analyse, after the pick search.
void analysisStep(PickContext c, Surface& s);

// Shows the three report lines in the report window, one item a line, and logs them.
void ShowReport(PickContext c);

// The window's items: the report with trailing blanks removed, cut at every run of blanks.
std::vector<std::string> ReportItems(const std::string& report);

// The report window's size in twips for its widest item and line height in pixels.
struct ReportWindowSize {
  int formWidth, formHeight, panelWidth, panelHeight;
};
ReportWindowSize ReportWindowLayout(int widestPixels, int lines, int lineHeightPixels,
                                    double twipsPerPixelX, double twipsPerPixelY);

// Ctrl+O: the log on (emptied, one empty line) or off.
void ToggleAnalyseLog(PickContext c);
// Where the log is written: the installation folder.
std::string AnalyseLogPath(const ModelContext& v);

// Closes the report window and disarms the pick command, when the window is shown.
void EndAnalyseMode(PickContext c);

// A double click on the report: its whole text to the clipboard.
void copyReportToClipboard(PickContext c);

// An angle in [0, 360) that would print as 360.0 becomes 0.
double BelowFullTurn(double degrees);

// An angle in degrees from 0 up to, not including, 360 as the report shows it.
double ReportAngle(double dx, double dy);

}  // namespace plenmar
