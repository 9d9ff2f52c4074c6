// Fuzz target: any bytes as a job file. Reading must end in the documented errors or in a
// model that computes (or stops with "Division by zero") and that writes to a document
// which reads back to the very same document.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/errors.h"
#include "driver/calculation.h"
#include "model/job_file.h"

namespace {

const orvik::ProgramStamp kStamp{"3.0", "4", "1"};
const auto kTime = std::chrono::system_clock::time_point{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvik;
  TJob job;
  TOrvikModel model;
  try {
    ReadXmlJobDocument(std::string_view(reinterpret_cast<const char*>(data), size), job, model);
  } catch (const JobFileError&) {
    return 0;
  }
  TOrvikState state;
  const std::string written = JobDocumentText(job, model, state, kStamp, kTime);
  TJob job2;
  TOrvikModel model2;
  ReadXmlJobDocument(written, job2, model2);
  if (JobDocumentText(job2, model2, state, kStamp, kTime) != written) std::abort();

  CalculationResults results;
  try {
    CalculateModel(model, results);
  } catch (const DivisionByZero&) {
  }
  return 0;
}
