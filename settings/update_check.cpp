// Decisions of the update check.
#include "update_check.h"

namespace orvik::updates {

std::string LatestVersionUrl(const char* overrideUrl) {
  if (overrideUrl && *overrideUrl) return overrideUrl;
  return kLatestVersionUrl;
}

std::string FirstLine(std::string_view text) {
  const size_t end = text.find("\r\n");
  return std::string(end == std::string_view::npos ? text : text.substr(0, end));
}

bool IsError(std::string_view latest) {
  return latest.substr(0, 5) == "Error";
}

std::optional<VersionNotice> NoticeFor(CheckMode mode, std::string_view latest,
                                       std::string_view running, const UpdateSettings& settings) {
  if (IsError(latest)) return std::nullopt;
  const bool current = latest == running;
  if (mode == CheckMode::Automatic &&
      (latest == settings.AutoCheckUpdatesIgnoreVersion || current)) {
    return std::nullopt;
  }
  VersionNotice notice;
  notice.currentVersion = "Your current ORVIK version is " + std::string(running);
  notice.latestVersion = "The latest ORVIK version is " + std::string(latest);
  const std::string hint = "Please download the latest version from ";
  if (mode == CheckMode::Automatic) {
    notice.download = hint + "\n" + kProductWebSite;
  } else {
    if (!current) notice.download = hint + kProductWebSite;
    notice.doNotShowAgain = settings.AutoCheckUpdatesIgnoreVersion == latest;
  }
  return notice;
}

void ApplyAnswer(CheckMode mode, std::string_view latest, bool ok, bool doNotShowAgain,
                 UpdateSettings& settings) {
  if (!ok) return;
  if (mode == CheckMode::Automatic) {
    if (doNotShowAgain) settings.AutoCheckUpdatesIgnoreVersion = latest;
  } else {
    settings.AutoCheckUpdatesIgnoreVersion = doNotShowAgain ? std::string(latest) : std::string();
  }
}

}  // namespace orvik::updates
