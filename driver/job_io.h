// Opening and saving job files for the program's front ends: the file formats of the model
// layer combined with the program's version (the stamp written into every file, and the
// warning for files of a newer version).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/job_file.h"
#include "model/legacy_job_file.h"
#include "settings/version.h"

namespace orvik {

inline constexpr const char* kNewerVersionMessage =
    "The file being opened was created by a newer version of ORVIK. The file may not open "
    "correctly. Please refer to ORVIK Help for further details.";

ProgramStamp StampOf(const IVersion& version);

// What the front end is told while a file is read: the header was read (it may show it at
// once), the newer-version message (which never stops the reading), and for a text job
// file of the earlier versions the moment its reading starts and the moment its model and
// reference values are in (before its two switch flags).
struct JobOpenEvents {
  std::function<void()> headerRead;
  std::function<void(const std::string& message)> warning;
  std::function<void()> legacyStarted;
  std::function<void()> legacyModelRead;
};

// The outcome of opening a job file of either kind.
struct JobOpenResult {
  enum class Format { None, Xml, Legacy };
  bool opened = false;
  Format format = Format::None;  // the reader that finished, or None
  std::string problem;           // why the file could not be read, with the readers' details
  // Why, in a user's words: the file could not be read at all (`problem` says why), it is
  // not a job file of either kind, or it is one but damaged (`damage` says where: 'element
  // "Absorber" holds 'B'', 'line 7: 'abc' is not a number', or for a stack of elements the
  // refusal that names the element and the field).
  enum class Failure { None, Unreadable, NotAJobFile, Damaged };
  Failure failure = Failure::None;
  std::string damage;
  // Whether the job header or the model may hold values from the file although it could
  // not be read to its end.
  bool partlyRead = false;
  LegacyJobResult legacy;  // what the text reader found, when it ran
};

// Opens a job file: the XML reader first, and when it fails, the reader of the text job
// files of the earlier versions on the same bytes. A file read to its end is still refused
// (as damaged, `damage` saying why) when it holds a value the window refuses. The file is read
// once, and only when it is a regular file of at most kFileSizeLimit bytes. Raises nothing but
// std::bad_alloc, when memory runs out.
// `variants`, when given, receives the variants an XML job file keeps.
JobOpenResult OpenJobFile(const std::filesystem::path& file, JobHeader& job, Construction& model,
                          const IVersion& version, const JobOpenEvents& events = {},
                          std::vector<KeptVariant>* variants = nullptr);

// Why a construction read from a file is refused: the first input it has whose value the
// window refuses, named as files name it ("inner layer, thickness: -0.05 m cannot be
// negative"); nothing when every value is one the window takes.
std::optional<std::string> RefusedValue(const Construction& model);

// Reads an XML job file into the job header and the model (errors as ReadXmlJobFile).
JobDocumentInfo OpenXmlJobFile(const std::filesystem::path& file, JobHeader& job,
                               Construction& model, const IVersion& version,
                               const JobOpenEvents& events = {});

// The newer-version message for what a reader found, if the file is newer than `version`.
std::optional<std::string> NewerVersionWarning(const JobDocumentInfo& info,
                                               const IVersion& version);

// Writes an XML job file stamped with the program's version; raises FileWriteError.
void SaveXmlJobFile(const std::filesystem::path& file, const JobHeader& job,
                    const Construction& model, const IOrvikState& state, const IVersion& version,
                    std::span<const KeptVariant> variants = {});

}  // namespace orvik
