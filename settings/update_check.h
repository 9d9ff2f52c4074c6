// The update check without network or window: where the latest-version file lies, its first
// line, whether the user is told about the answer and how, and what the user's reply changes
// in the update settings. The window side fetches the file and shows the notice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/configuration.h"

namespace orvik::updates {

// The product's web site, named in the download hint and by the about box.
inline constexpr const char* kProductWebSite = "https://www.tavrenor.com/orvik";
// The latest-version file: its first line is the newest version text, such as 3.0.4.
inline constexpr const char* kLatestVersionUrl = "https://www.tavrenor.com/download/version.txt";
// The environment variable that replaces kLatestVersionUrl (a mirror, a test server).
inline constexpr const char* kUrlVariable = "ORVIK_UPDATE_URL";
// The longest the check waits for the whole answer. Start-up waits for it, and the window
// must be usable within six seconds even when a server accepts and never answers; the first
// show's pauses take another second.
inline constexpr int kTimeoutMs = 4000;
static_assert(kTimeoutMs <= 5000);

// The address to ask: `overrideUrl` when it is set and not empty, else kLatestVersionUrl.
std::string LatestVersionUrl(const char* overrideUrl);

// The latest version as the program shows, compares and keeps it: the first line of the
// file (ended by CR LF, LF or CR) without the blanks around it, as an Excerpt (at most 40
// characters, cut with "…"; control characters and direction overrides shown as "?").
// Whatever the server sends, it is one short printable line.
std::string VersionText(std::string_view body);

// Whether the fetch failed: the answer begins with "Error".
bool IsError(std::string_view latest);

enum class CheckMode {
  Automatic,  // at start-up, when the user has switched it on; silent unless there is news
  OnRequest,  // from the about box; always shows the versions
};

// What the version window shows.
struct VersionNotice {
  std::string currentVersion;  // "Your current ORVIK version is 3.0.4"
  std::string latestVersion;   // "The latest ORVIK version is 3.1.0"
  std::string download;        // the download hint, or empty
  bool doNotShowAgain = false;
  // The parts of those sentences, for a window that says them in another language.
  std::string running;  // "3.0.4"
  std::string latest;   // "3.1.0"
  std::string site;     // the download address, or empty when there is no hint
};

// The notice for an answer of the fetch, or nothing when the user is not told: after an
// error in either mode; automatically, when the latest version is the running one or the
// one the user asked not to be reminded of. The answer is taken as its VersionText, which
// is compared exactly.
std::optional<VersionNotice> NoticeFor(CheckMode mode, std::string_view latest,
                                       std::string_view running, const UpdateSettings& settings);

// The user closed the version window (`ok`: with its OK button) with the check box as given.
// Automatically, OK with the box ticked silences `latest`; on request, OK sets the ignored
// version to `latest` (its VersionText, the text NoticeFor compares) or empties it,
// following the box. Any other close changes nothing.
void ApplyAnswer(CheckMode mode, std::string_view latest, bool ok, bool doNotShowAgain,
                 UpdateSettings& settings);

}  // namespace orvik::updates
