// Entry point of orvik-calc. A report run is handed over to orvik-calc-report.
#include <iostream>

#include "cli.h"
#include "report_hand_over.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  orvik::OccupyClosedStandardDescriptors();
  orvik::ReportSupport reports;
  reports.handOver = [](const std::vector<std::string>& args) {
    return orvik::HandOverToReportTool(args, std::cerr);
  };
  return orvik::RunCli(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr, reports);
}
