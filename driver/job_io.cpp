// Job files with the program's version.
#include "job_io.h"

#include <new>

#include "model/atomic_file.h"
#include "model/number_text.h"
#include "model/parameters.h"
#include "model/utf8.h"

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

namespace {

// Tells the front end what the XML reader found about the header and the program version.
HeaderReadHandler HeaderEvents(const IVersion& version, const JobOpenEvents& events) {
  return [&version, &events](const JobDocumentInfo& info) {
    if (info.headerRead && events.headerRead) events.headerRead();
    if (const auto warning = NewerVersionWarning(info, version); warning && events.warning) {
      events.warning(*warning);
    }
  };
}

}  // namespace

JobDocumentInfo OpenXmlJobFile(const std::filesystem::path& file, JobHeader& job,
                               Construction& model, const IVersion& version,
                               const JobOpenEvents& events) {
  return ReadXmlJobFile(file, job, model, HeaderEvents(version, events));
}

std::optional<std::string> RefusedValue(const Construction& model) {
  const std::optional<InputRefusal> refusal = FirstRefusal(model);
  if (!refusal) return std::nullopt;
  const ParameterInfo& p = ParameterOf(refusal->field);
  return std::string(p.description) + ": " + numtext::FormatGeneral(p.read(model), 15) + " " +
         SiUnitText(p.unit) + " " + refusal->reason;
}

namespace {

// A file that was read but holds a value the window refuses is not opened.
JobOpenResult Refused(JobOpenResult result, const std::string& why) {
  result.opened = false;
  result.format = JobOpenResult::Format::None;
  result.partlyRead = true;
  result.failure = JobOpenResult::Failure::Damaged;
  result.problem = why;
  result.damage = why;
  return result;
}

}  // namespace

JobOpenResult OpenJobFile(const std::filesystem::path& file, JobHeader& job, Construction& model,
                          const IVersion& version, const JobOpenEvents& events,
                          std::vector<KeptVariant>* variants) {
  JobOpenResult result;
  // Read once: both readers see the same bytes, even when the file changes meanwhile.
  std::string bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const FileReadError& e) {
    // As before a text reader that cannot open the file: the results are out of date all
    // the same.
    if (events.legacyStarted) events.legacyStarted();
    result.problem = e.what();
    result.legacy.problem = e.what();
    result.failure = JobOpenResult::Failure::Unreadable;
    return result;
  }

  std::string xmlProblem;
  std::string xmlDamage;  // a job file with a value that does not convert
  bool isXml = false;
  try {
    ReadXmlJobDocument(bytes, job, model, HeaderEvents(version, events), variants);
    result.opened = true;
    result.format = JobOpenResult::Format::Xml;
    if (const std::optional<std::string> why = RefusedValue(model)) return Refused(result, *why);
    if (variants) {
      for (const KeptVariant& v : *variants) {
        if (const std::optional<std::string> why = RefusedValue(v.model)) {
          return Refused(result, "variant \"" + Excerpt(v.name) + "\", " + *why);
        }
      }
    }
    return result;
  } catch (const JobFileNotXmlError& e) {
    xmlProblem = e.what();
  } catch (const JobLayersError& e) {
    // Its message names the element and the field; nothing of the file was read in.
    xmlProblem = e.what();
    xmlDamage = e.what();
    isXml = true;
  } catch (const JobValueError& e) {
    xmlProblem = e.what();
    xmlDamage = "element \"" + Excerpt(e.element()) + "\" holds '" + Excerpt(e.text()) + "'";
    isXml = true;
    result.partlyRead = true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // Another root element, or anything else the XML reader could not get on with.
    xmlProblem = e.what();
    isXml = true;
  }

  if (events.legacyStarted) events.legacyStarted();
  LegacyJobEvents legacyEvents;
  legacyEvents.headerRead = events.headerRead;
  legacyEvents.modelRead = events.legacyModelRead;
  result.legacy = ReadLegacyJobText(bytes, job, model, legacyEvents);
  if (result.legacy.read) {
    result.opened = true;
    result.format = JobOpenResult::Format::Legacy;
    if (const std::optional<std::string> why = RefusedValue(model)) return Refused(result, *why);
    return result;
  }
  // A file of neither kind: the reason that says most about it.
  if (result.legacy.versionRead) {
    result.problem = result.legacy.problem;
    result.partlyRead = true;
    result.failure = JobOpenResult::Failure::Damaged;
    result.damage = result.legacy.problem;
  } else if (isXml) {
    result.problem = xmlProblem;
    result.failure =
        xmlDamage.empty() ? JobOpenResult::Failure::NotAJobFile : JobOpenResult::Failure::Damaged;
    result.damage = xmlDamage;
  } else {
    result.problem = xmlProblem + "; as a text job file: " + result.legacy.problem;
    result.failure = JobOpenResult::Failure::NotAJobFile;
  }
  return result;
}

void SaveXmlJobFile(const std::filesystem::path& file, const JobHeader& job,
                    const Construction& model, const IOrvikState& state, const IVersion& version,
                    std::span<const KeptVariant> variants) {
  SaveJobDocument(file, job, model, state, StampOf(version), variants);
}

}  // namespace orvik
