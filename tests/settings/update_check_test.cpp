// The update check's decisions: the version text of the version file, whether the user is
// told and how, and what the answer changes.
#include <gtest/gtest.h>

#include "settings/update_check.h"
#include "support/case_names.h"

namespace orvik::updates {
namespace {
using testing::PrintTo;

// One VersionText case: the raw body the server sends and the single line the test expects
// VersionText to reduce it to. Its name becomes the gtest case name through VersionTextName.
struct VersionTextCase {
  const char* name;
  std::string body;
  std::string shown;
};

// The fixture holds no state. It exists only so that INSTANTIATE_TEST_SUITE_P can feed
// VersionTextCase values to the TEST_P below.
class VersionTexts : public ::testing::TestWithParam<VersionTextCase> {};

// Whatever the server sends, the program shows, compares and keeps one short printable line.
TEST_P(VersionTexts, FirstLineTrimmedPrintableAndShort) {
  // For example, "3.1.0\r\nnotes\r\n" must give "3.1.0": the first line ends at the CR, and the
  // notes after it are dropped. The second expectation requires every expected result to survive a
  // second pass unchanged, including the 40 characters plus ellipsis and the '?' replacements.
  EXPECT_EQ(VersionText(GetParam().body), GetParam().shown);
  // What is kept in the settings and compared again later is already its own version text.
  EXPECT_EQ(VersionText(GetParam().shown), GetParam().shown);
}

// The case's own name is used unchanged as its test name, so each name must be unique and use only
// letters, digits and underscores, as every name below does.
std::string VersionTextName(const ::testing::TestParamInfo<VersionTextCase>& info) {
  return info.param.name;
}

// The CutAt40Characters case expects 60000 'W's to give 40 'W's plus the ellipsis. In
// CutCountsCharactersNotBytes, 50 'x' plus "é" is 51 characters and is cut back to 40 'x'. In
// FortyCharactersStayWhole, 39 'x' plus "é" is 40 characters (41 bytes) and stays whole, so the
// limit counts characters. The EmptyFirstLine case expects an empty result, so the line after the
// line end is never used.
INSTANTIATE_TEST_SUITE_P(
    Bodies, VersionTexts,
    ::testing::Values(VersionTextCase{"CrLf", "3.1.0\r\nnotes\r\n", "3.1.0"},
                      VersionTextCase{"NoLineEnd", "3.1.0", "3.1.0"},
                      VersionTextCase{"LineFeedOnly", "3.1.0\nnotes\n", "3.1.0"},
                      VersionTextCase{"CarriageReturnOnly", "3.1.0\r", "3.1.0"},
                      VersionTextCase{"BlanksAround", " \t3.0.4 \r\n", "3.0.4"},
                      VersionTextCase{"EmptyFirstLine", "\r\n3.1.0", ""},
                      VersionTextCase{"Empty", "", ""},
                      // Markup is text like any other; the window shows it as plain text.
                      VersionTextCase{"Html", "<h1 style=\"color:red\">URGENT</h1>",
                                      "<h1 style=\"color:red\">URGENT</h1>"},
                      VersionTextCase{"ControlCharacters", "3.1.0\x1b[31m\x07\x7f", "3.1.0?[31m??"},
                      VersionTextCase{"DirectionOverrides", "3.1.0 \u202Egpj.exe\u2066x\u2069",
                                      "3.1.0 ?gpj.exe?x?"},
                      VersionTextCase{"NotUtf8", "3.1\xff", "3.1?"},
                      VersionTextCase{"CutAt40Characters", std::string(60000, 'W'),
                                      std::string(40, 'W') + "…"},
                      VersionTextCase{"CutCountsCharactersNotBytes", std::string(50, 'x') + "é",
                                      std::string(40, 'x') + "…"},
                      VersionTextCase{"FortyCharactersStayWhole", std::string(39, 'x') + "é",
                                      std::string(39, 'x') + "é"}),
    VersionTextName);

TEST(UpdateCheckText, ErrorsAndTheAddress) {
  EXPECT_TRUE(IsError("Error: Not Found"));
  EXPECT_TRUE(IsError("Error:Connection refused"));
  EXPECT_FALSE(IsError("error"));
  EXPECT_FALSE(IsError("3.1.0"));
  EXPECT_EQ(LatestVersionUrl(nullptr), kLatestVersionUrl);
  EXPECT_EQ(LatestVersionUrl(""), kLatestVersionUrl);
  EXPECT_EQ(LatestVersionUrl("https://mirror/v.txt"), "https://mirror/v.txt");
  EXPECT_EQ(std::string(kLatestVersionUrl).substr(0, 8), "https://");
  EXPECT_LE(kTimeoutMs, 5000);
}

// One NoticeFor case: the mode and the server body, the version stored as ignored, and whether a
// notice is expected. It also gives, for a shown notice, the expected download hint and whether
// "do not show again" starts ticked.
struct NoticeCase {
  const char* name;
  CheckMode mode;
  const char* latest;
  const char* ignored;
  bool shown;
  const char* download;  // "" for none
  bool ticked;
};

class Notices : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(Notices, WhenAndHowTheUserIsTold) {
  const NoticeCase& c = GetParam();
  UpdateSettings settings;
  settings.AutoCheckUpdatesIgnoreVersion = c.ignored;
  // The installed version is fixed at "3.0.4", so the "Same" cases use that text as the latest
  // one.
  const std::optional<VersionNotice> notice = NoticeFor(c.mode, c.latest, "3.0.4", settings);
  // ASSERT ends the case when presence differs, so the field checks below run only when both sides
  // have a notice.
  ASSERT_EQ(notice.has_value(), c.shown);
  if (!notice) return;
  EXPECT_EQ(notice->currentVersion, "Your current ORVIK version is 3.0.4");
  // The notice shows the body after VersionText, so "3.1.0\nnotes\n" appears as "3.1.0".
  EXPECT_EQ(notice->latestVersion, "The latest ORVIK version is " + VersionText(c.latest));
  EXPECT_EQ(notice->download, c.download);
  EXPECT_EQ(notice->doNotShowAgain, c.ticked);
}

// The two hints differ only in the line break before the web site: the automatic notice puts the
// site on its own line.
const std::string kAutomaticHint =
    std::string("Please download the latest version from \n") + kProductWebSite;
const std::string kRequestHint =
    std::string("Please download the latest version from ") + kProductWebSite;

// In these cases an Automatic notice appears only when the latest text differs from both "3.0.4"
// and the ignored version, and it is never ticked. Every OnRequest case except the error case
// shows a notice. It carries a download hint when the latest text differs from "3.0.4", and it is
// ticked when the latest text equals the ignored one. For instance, "3.1.0\r" becomes "3.1.0" and
// matches the stored "3.1.0". An "Error:" body gives no notice in either mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, Notices,
    ::testing::Values(
        NoticeCase{"AutomaticNewer", CheckMode::Automatic, "3.1.0", "", true,
                   kAutomaticHint.c_str(), false},
        NoticeCase{"AutomaticSame", CheckMode::Automatic, "3.0.4", "", false, "", false},
        NoticeCase{"AutomaticIgnored", CheckMode::Automatic, "3.1.0", "3.1.0", false, "", false},
        NoticeCase{"AutomaticAnotherIgnored", CheckMode::Automatic, "3.1.1", "3.1.0", true,
                   kAutomaticHint.c_str(), false},
        // The version line is compared as it is kept: ended by any line end, without blanks.
        NoticeCase{"AutomaticLineFeed", CheckMode::Automatic, "3.0.4\n", "", false, "", false},
        NoticeCase{"AutomaticIgnoredLineFeed", CheckMode::Automatic, "3.1.0\nnotes\n", "3.1.0",
                   false, "", false},
        NoticeCase{"AutomaticTrailingBlank", CheckMode::Automatic, "3.0.4 ", "", false, "", false},
        NoticeCase{"AutomaticNewerLineFeed", CheckMode::Automatic, "3.1.0\n", "", true,
                   kAutomaticHint.c_str(), false},
        NoticeCase{"RequestIgnoredCrOnly", CheckMode::OnRequest, "3.1.0\r", "3.1.0", true,
                   kRequestHint.c_str(), true},
        NoticeCase{"AutomaticError", CheckMode::Automatic, "Error: Not Found", "", false, "",
                   false},
        NoticeCase{"RequestNewer", CheckMode::OnRequest, "3.1.0", "", true, kRequestHint.c_str(),
                   false},
        NoticeCase{"RequestSame", CheckMode::OnRequest, "3.0.4", "", true, "", false},
        NoticeCase{"RequestIgnored", CheckMode::OnRequest, "3.1.0", "3.1.0", true,
                   kRequestHint.c_str(), true},
        NoticeCase{"RequestError", CheckMode::OnRequest, "Error:timed out", "", false, "", false},
        // Exact comparisons of the version texts: another character is another version.
        NoticeCase{"AutomaticLonger", CheckMode::Automatic, "3.0.4.1", "", true,
                   kAutomaticHint.c_str(), false}),
    testing::CaseName());

// The table expects these results. In Automatic mode, ok with the tick stores the version, while
// ok without it keeps the earlier one. In OnRequest mode, ok without the tick clears the stored
// version, and ok with it stores it. When ok is false, nothing changes in either mode.
TEST(UpdateCheckAnswer, WhatTheUsersReplyChanges) {
  const struct {
    CheckMode mode;
    const char* before;
    bool ok;
    bool ticked;
    const char* after;
  } cases[] = {
      {CheckMode::Automatic, "", true, true, "3.1.0"},
      {CheckMode::Automatic, "3.0.9", true, false, "3.0.9"},
      {CheckMode::Automatic, "", false, true, ""},
      {CheckMode::OnRequest, "3.1.0", true, false, ""},
      {CheckMode::OnRequest, "", true, true, "3.1.0"},
      {CheckMode::OnRequest, "3.0.9", false, true, "3.0.9"},
  };
  // Each case gets fresh settings, so no stored version carries over from one row to the next.
  for (const auto& c : cases) {
    UpdateSettings settings;
    settings.AutoCheckUpdatesIgnoreVersion = c.before;
    // Kept as the version text that NoticeFor compares.
    ApplyAnswer(c.mode, "3.1.0\n", c.ok, c.ticked, settings);
    // The table rows have no names, so a failure prints the mode as an integer together with the
    // inputs.
    EXPECT_EQ(settings.AutoCheckUpdatesIgnoreVersion, c.after)
        << static_cast<int>(c.mode) << " " << c.before << " " << c.ok << c.ticked;
  }
}

}  // namespace
}  // namespace orvik::updates
