// Fuzz target: any bytes as a job file, read as XML and as a plain-text file of the older
// versions. Reading must end in the documented errors or in a model that computes (or stops
// with "Division by zero"); a model read from XML writes a well-formed document (as a
// strict XML reader sees it) that reads back to the very same document.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <libxml/parser.h>

#include "calc/errors.h"
#include "driver/calculation.h"
#include "model/job_file.h"
#include "model/legacy_job_file.h"

namespace {

const orvik::ProgramStamp kStamp{"3.0", "4", "1"};
const auto kTime = std::chrono::system_clock::time_point{};

}  // namespace

void Compute(orvik::Construction& model) {
  orvik::CalculationResults results;
  try {
    orvik::Evaluate(model, results);
  } catch (const orvik::DivisionByZero&) {
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvik;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    JobHeader job;
    Construction model;
    ReadLegacyJobText(bytes, job, model);
    Compute(model);
  }
  JobHeader job;
  Construction model;
  try {
    ReadXmlJobDocument(bytes, job, model);
  } catch (const JobFileError&) {
    return 0;
  }
  TOrvikState state;
  const std::string written = JobDocumentText(job, model, state, kStamp, kTime);
  const xmlDocPtr strict =
      xmlReadMemory(written.data(), static_cast<int>(written.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!strict) std::abort();
  xmlFreeDoc(strict);
  JobHeader job2;
  Construction model2;
  ReadXmlJobDocument(written, job2, model2);
  if (JobDocumentText(job2, model2, state, kStamp, kTime) != written) std::abort();
  Compute(model);
  return 0;
}
