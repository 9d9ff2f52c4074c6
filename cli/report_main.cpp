// Entry point of orvik-calc-report: orvik-calc with the report pages drawn in-process.
// orvik-calc runs it for --report; it can also be run in its place.
#include <iostream>

#include "app/report/pdf_report_writer.h"
#include "cli.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  orvik::OccupyClosedStandardDescriptors();
  orvik::PdfReportWriter writer;
  orvik::ReportSupport reports;
  reports.writer = &writer;
  return orvik::RunCli(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr, reports);
}
