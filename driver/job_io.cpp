// Job files with the program's version.
#include "job_io.h"

namespace orvik {

ProgramStamp StampOf(const IVersion& version) {
  return {version.getVersionMajorMinorString(), version.getVersionReleaseString(),
          version.getVersionBuildString()};
}

std::optional<std::string> NewerVersionWarning(const JobDocumentInfo& info,
                                               const IVersion& version) {
  if (!info.hasProgramData) return std::nullopt;
  const int fileVersion = version.VersionAndReleaseAsInteger(info.version, info.release);
  if (fileVersion > version.getVersionMajorMinorRelease()) return kNewerVersionMessage;
  return std::nullopt;
}

JobDocumentInfo OpenXmlJobFile(const std::filesystem::path& file, TJob& job, IOrvikModel& model,
                               const IVersion& version, const JobOpenEvents& events) {
  return ReadXmlJobFile(file, job, model, [&](const JobDocumentInfo& info) {
    if (info.headerRead && events.headerRead) events.headerRead();
    if (const auto warning = NewerVersionWarning(info, version); warning && events.warning) {
      events.warning(*warning);
    }
  });
}

void SaveXmlJobFile(const std::filesystem::path& file, const TJob& job, const IOrvikModel& model,
                    const IOrvikState& state, const IVersion& version) {
  SaveJobDocument(file, job, model, state, StampOf(version));
}

}  // namespace orvik
