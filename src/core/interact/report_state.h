// The report of the last Analyse or Distance pick, the log switch and the measuring chain.
#pragma once

#include <string>
#include <vector>

#include "interact/pick_search.h"

namespace plenmar {

struct ReportState {
  std::string ReportLine1;
  std::string ReportLine2;
  std::string ReportLine3;
  std::string WindowText;  // what the report window shows, lines joined by CR LF
  bool AnalyseWindowShown = false;
  bool AnalyseLogOn = false;
  PickPoint MeasureFrom;
  PickPoint MeasureTo;
};

}  // namespace plenmar
