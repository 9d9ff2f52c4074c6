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

JobOpenResult OpenJobFile(const std::filesystem::path& file, TJob& job, IOrvikModel& model,
                          const IVersion& version, const JobOpenEvents& events) {
  JobOpenResult result;
  std::string xmlProblem;
  bool isXml = false;
  try {
    OpenXmlJobFile(file, job, model, version, events);
    result.opened = true;
    result.format = JobOpenResult::Format::Xml;
    return result;
  } catch (const JobFileNotXmlError& e) {
    xmlProblem = e.what();
  } catch (const JobValueError& e) {
    xmlProblem = e.what();
    isXml = true;
    result.partlyRead = true;
  } catch (const std::exception& e) {
    xmlProblem = e.what();
    isXml = true;
  }

  if (events.legacyStarted) events.legacyStarted();
  LegacyJobEvents legacyEvents;
  legacyEvents.headerRead = events.headerRead;
  legacyEvents.modelRead = events.legacyModelRead;
  result.legacy = ReadLegacyJobFile(file, job, model, legacyEvents);
  if (result.legacy.read) {
    result.opened = true;
    result.format = JobOpenResult::Format::Legacy;
    return result;
  }
  // A file of neither kind: the reason that says most about it.
  if (result.legacy.versionRead) {
    result.problem = result.legacy.problem;
    result.partlyRead = true;
  } else if (isXml) {
    result.problem = xmlProblem;
  } else {
    result.problem = xmlProblem + "; as a text job file: " + result.legacy.problem;
  }
  return result;
}

void SaveXmlJobFile(const std::filesystem::path& file, const TJob& job, const IOrvikModel& model,
                    const IOrvikState& state, const IVersion& version) {
  SaveJobDocument(file, job, model, state, StampOf(version));
}

}  // namespace orvik
