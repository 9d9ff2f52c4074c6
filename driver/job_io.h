// Opening and saving job files for the program's front ends: the file formats of the model
// layer combined with the program's version (the stamp written into every file, and the
// warning for files of a newer version).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/job_file.h"
#include "settings/version.h"

namespace orvik {

inline constexpr const char* kNewerVersionMessage =
    "The file being opened was created by a newer version of ORVIK. The file may not open "
    "correctly. Please refer to ORVIK Help for further details.";

ProgramStamp StampOf(const IVersion& version);

// What the front end is told while a file is read: the header was read (it may show it at
// once), and the newer-version message, which never stops the reading.
struct JobOpenEvents {
  std::function<void()> headerRead;
  std::function<void(const std::string& message)> warning;
};

// Reads an XML job file into the job header and the model (errors as ReadXmlJobFile).
JobDocumentInfo OpenXmlJobFile(const std::filesystem::path& file, TJob& job, IOrvikModel& model,
                               const IVersion& version, const JobOpenEvents& events = {});

// The newer-version message for what a reader found, if the file is newer than `version`.
std::optional<std::string> NewerVersionWarning(const JobDocumentInfo& info,
                                               const IVersion& version);

// Writes an XML job file stamped with the program's version; raises FileWriteError.
void SaveXmlJobFile(const std::filesystem::path& file, const TJob& job, const IOrvikModel& model,
                    const IOrvikState& state, const IVersion& version);

}  // namespace orvik
