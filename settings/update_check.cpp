// Decisions of the update check.
#include "update_check.h"

#include "model/utf8.h"

namespace orvik::updates {

std::string LatestVersionUrl(const char* overrideUrl) {
  // A null pointer and an empty string both fall back to the built-in address, so an environment
  // variable that is set but empty acts as if it were unset.
  if (overrideUrl && *overrideUrl) return overrideUrl;
  return kLatestVersionUrl;
}

std::string VersionText(std::string_view body) {
  // When there is no line break, find_first_of returns npos and substr(0, npos) keeps the whole
  // body; for "3.1.0\r\n" the line is "3.1.0".
  std::string_view line = body.substr(0, body.find_first_of("\r\n"));
  constexpr std::string_view kBlanks = " \t\f\v";
  const size_t first = line.find_first_not_of(kBlanks);
  // An all-blank line becomes empty, so find_last_not_of is never asked for a span it cannot give.
  // For " 3.1.0\t", first is 1 and last is 5, so substr(1, 5) gives "3.1.0".
  line = first == std::string_view::npos
             ? std::string_view()
             : line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
  return Excerpt(line);
}

bool IsError(std::string_view latest) {
  // substr(0, 5) of a shorter text is that shorter text, so neither "Err" nor an empty answer
  // counts as an error.
  return latest.substr(0, 5) == "Error";
}

std::optional<VersionNotice> NoticeFor(CheckMode mode, std::string_view latest,
                                       std::string_view running, const UpdateSettings& settings) {
  if (IsError(latest)) return std::nullopt;
  const std::string version = VersionText(latest);
  const bool current = version == running;
  if (mode == CheckMode::Automatic &&
      (version == settings.AutoCheckUpdatesIgnoreVersion || current)) {
    return std::nullopt;
  }
  VersionNotice notice;
  notice.currentVersion = "Your current ORVIK version is " + std::string(running);
  notice.latestVersion = "The latest ORVIK version is " + version;
  notice.running = running;
  notice.latest = version;
  const std::string hint = "Please download the latest version from ";
  // Automatically a notice only gets here for a version that is neither the running one nor the
  // ignored one, so the hint is always set.
  if (mode == CheckMode::Automatic) {
    notice.download = hint + "\n" + kProductWebSite;
    notice.site = kProductWebSite;
  } else {
    if (!current) {
      notice.download = hint + kProductWebSite;
      notice.site = kProductWebSite;
    }
    // The box shows ticked exactly when this version is already the ignored one, so OK with the
    // box left alone keeps the setting as it was.
    notice.doNotShowAgain = settings.AutoCheckUpdatesIgnoreVersion == version;
  }
  return notice;
}

void ApplyAnswer(CheckMode mode, std::string_view latest, bool ok, bool doNotShowAgain,
                 UpdateSettings& settings) {
  if (!ok) return;
  if (mode == CheckMode::Automatic) {
    if (doNotShowAgain) settings.AutoCheckUpdatesIgnoreVersion = VersionText(latest);
  } else {
    // On request, OK replaces the ignored version either way, and unticking clears it.
    // Automatically, an unticked box keeps whatever was ignored before.
    settings.AutoCheckUpdatesIgnoreVersion = doNotShowAgain ? VersionText(latest) : std::string();
  }
}

}  // namespace orvik::updates
