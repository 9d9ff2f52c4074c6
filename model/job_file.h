// The XML job file: one job (header, construction model with its reference spectrum, and a
// note of the program that wrote it) as a document whose root is "ORVIK-Construction".
// Values are stored in SI units; reals in the encoding of numtext::XmlFloatToStr, booleans
// as "-1"/"0", enumerations as ordinals.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "construction.h"
#include "job.h"
#include "job_file_errors.h"
#include "orvik_state.h"

namespace orvik {

// The namespace of every element of a job file.
inline constexpr const char* kJobFileNamespace = "http://www.tavrenor.com/orvik/construction";

// What the writer records about the program that wrote the file.
struct ProgramStamp {
  std::string version;  // "3.0"
  std::string release;  // "4"
  std::string build;    // "1"
};

// What the reader found besides the values it stored.
struct JobDocumentInfo {
  bool headerRead = false;      // a "JobInfo" element was read into the job header
  bool hasProgramData = false;  // the file names the program version that wrote it
  std::string version;          // "Version" of "ProgramData" ("" when absent)
  std::string release;          // "Release" of "ProgramData"
};

// A variant kept with the job: a construction under a name, with the header of the job it
// came from. A file holds them in an element "variants" after the reference spectrum, one
// "variant" each (its name as an attribute, its "JobInfo" and its "Model"), only when there
// are any; its results are computed again when it is read.
struct KeptVariant {
  std::string name;  // UTF-8
  JobHeader header;
  Construction model;
};

// The document text. savedAt is written as the job's date in local time.
std::string JobDocumentText(const JobHeader& job, const Construction& model,
                            const IOrvikState& state, const ProgramStamp& stamp,
                            std::chrono::system_clock::time_point savedAt,
                            std::span<const KeptVariant> variants = {});

// Writes the job file, replacing any file of that name only once the new one is complete.
// Raises FileWriteError.
void SaveJobDocument(const std::filesystem::path& file, const JobHeader& job,
                     const Construction& model, const IOrvikState& state, const ProgramStamp& stamp,
                     std::span<const KeptVariant> variants = {});

// Reads a job document into the job header and the model. Raises JobFileNotXmlError (not
// well-formed; nothing changed), NotAJobFileError (another root element; nothing changed),
// JobLayersError (a stack of elements that is refused; nothing changed) or JobValueError (a
// value that does not convert; what was stored before it stays). afterHeader, when given,
// runs once the header part is read and before the model is. `variants`, when given,
// receives the variants the file keeps (none when it keeps none).
using HeaderReadHandler = std::function<void(const JobDocumentInfo&)>;
JobDocumentInfo ReadXmlJobDocument(std::string_view bytes, JobHeader& job, Construction& model,
                                   const HeaderReadHandler& afterHeader = {},
                                   std::vector<KeptVariant>* variants = nullptr);
// The same from a file; raises JobFileAccessError when the file cannot be read.
JobDocumentInfo ReadXmlJobFile(const std::filesystem::path& file, JobHeader& job,
                               Construction& model, const HeaderReadHandler& afterHeader = {},
                               std::vector<KeptVariant>* variants = nullptr);

// Local time as ISO 8601 with milliseconds and the UTC offset ("Z" for none), as written
// into "Date".
std::string IsoLocalDateTime(std::chrono::system_clock::time_point t);

// Labels of the reference spectrum's bands: "F" + label, band index 4 ("F50") to 24 ("F5k").
std::string ReferenceElementName(int band);

}  // namespace orvik
