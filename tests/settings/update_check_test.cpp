// The update check's decisions: the first line of the version file, whether the user is
// told and how, and what the answer changes.
#include <gtest/gtest.h>

#include "settings/update_check.h"
#include "support/case_names.h"

namespace orvik::updates {
namespace {
using testing::PrintTo;

TEST(UpdateCheckText, FirstLineEndsAtTheFirstCrLfOnly) {
  EXPECT_EQ(FirstLine("3.1.0\r\nnotes\r\n"), "3.1.0");
  EXPECT_EQ(FirstLine("3.1.0"), "3.1.0");
  EXPECT_EQ(FirstLine("3.1.0\nnotes\n"), "3.1.0\nnotes\n");
  EXPECT_EQ(FirstLine("3.1.0\r"), "3.1.0\r");
  EXPECT_EQ(FirstLine("\r\n3.1.0"), "");
  EXPECT_EQ(FirstLine(""), "");
}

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
  const std::optional<VersionNotice> notice = NoticeFor(c.mode, c.latest, "3.0.4", settings);
  ASSERT_EQ(notice.has_value(), c.shown);
  if (!notice) return;
  EXPECT_EQ(notice->currentVersion, "Your current ORVIK version is 3.0.4");
  EXPECT_EQ(notice->latestVersion, std::string("The latest ORVIK version is ") + c.latest);
  EXPECT_EQ(notice->download, c.download);
  EXPECT_EQ(notice->doNotShowAgain, c.ticked);
}

const std::string kAutomaticHint =
    std::string("Please download the latest version from \n") + kProductWebSite;
const std::string kRequestHint =
    std::string("Please download the latest version from ") + kProductWebSite;

INSTANTIATE_TEST_SUITE_P(
    Cases, Notices,
    ::testing::Values(
        NoticeCase{"AutomaticNewer", CheckMode::Automatic, "3.1.0", "", true,
                   kAutomaticHint.c_str(), false},
        NoticeCase{"AutomaticSame", CheckMode::Automatic, "3.0.4", "", false, "", false},
        NoticeCase{"AutomaticIgnored", CheckMode::Automatic, "3.1.0", "3.1.0", false, "", false},
        NoticeCase{"AutomaticAnotherIgnored", CheckMode::Automatic, "3.1.1", "3.1.0", true,
                   kAutomaticHint.c_str(), false},
        NoticeCase{"AutomaticLineFeed", CheckMode::Automatic, "3.0.4\n", "", true,
                   kAutomaticHint.c_str(), false},
        NoticeCase{"AutomaticError", CheckMode::Automatic, "Error: Not Found", "", false, "",
                   false},
        NoticeCase{"RequestNewer", CheckMode::OnRequest, "3.1.0", "", true, kRequestHint.c_str(),
                   false},
        NoticeCase{"RequestSame", CheckMode::OnRequest, "3.0.4", "", true, "", false},
        NoticeCase{"RequestIgnored", CheckMode::OnRequest, "3.1.0", "3.1.0", true,
                   kRequestHint.c_str(), true},
        NoticeCase{"RequestError", CheckMode::OnRequest, "Error:timed out", "", false, "", false},
        // Exact comparisons: a trailing blank is another version.
        NoticeCase{"AutomaticTrailingBlank", CheckMode::Automatic, "3.0.4 ", "", true,
                   kAutomaticHint.c_str(), false}),
    testing::CaseName());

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
  for (const auto& c : cases) {
    UpdateSettings settings;
    settings.AutoCheckUpdatesIgnoreVersion = c.before;
    ApplyAnswer(c.mode, "3.1.0", c.ok, c.ticked, settings);
    EXPECT_EQ(settings.AutoCheckUpdatesIgnoreVersion, c.after)
        << static_cast<int>(c.mode) << " " << c.before << " " << c.ok << c.ticked;
  }
}

}  // namespace
}  // namespace orvik::updates
