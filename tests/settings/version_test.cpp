// Version numbers, texts and the arithmetic on version texts from files.
#include <gtest/gtest.h>

#include "calc/errors.h"
#include "settings/version.h"
#include "support/case_names.h"

namespace orvik {
namespace {

using testing::PrintTo;

// A default TVersion is 3.0 release 4 build 1. MajorMinor is 3*10+0 = 30, MajorMinorRelease is
// 30*100+4 = 3004, and VersionAndReleaseAsInteger("3.0", "4") must rebuild that same 3004.
TEST(Version, NumbersAndTexts) {
  TVersion v;
  EXPECT_EQ(v.getVersionMajor(), 3);
  EXPECT_EQ(v.getVersionMinor(), 0);
  EXPECT_EQ(v.getVersionMajorMinor(), 30);
  EXPECT_EQ(v.getVersionMajorMinorRelease(), 3004);
  EXPECT_EQ(v.getVersionRelease(), 4);
  EXPECT_EQ(v.getVersionBuild(), 1);
  EXPECT_EQ(v.getVersionString(), "3.0.4");
  EXPECT_EQ(v.getVersionMajorString(), "3");
  EXPECT_EQ(v.getVersionMinorString(), "0");
  EXPECT_EQ(v.getVersionMajorMinorString(), "3.0");
  EXPECT_EQ(v.getVersionReleaseString(), "4");
  EXPECT_EQ(v.getVersionBuildString(), "1");
  EXPECT_EQ(v.getVersionBitString(), "64 bit");
  EXPECT_EQ(v.getCopyrightYear(), "2025");
  EXPECT_EQ(
      v.VersionAndReleaseAsInteger(v.getVersionMajorMinorString(), v.getVersionReleaseString()),
      v.getVersionMajorMinorRelease());
}

// The constructor takes a function from month number to name. The test's function answers "Januar"
// only for 1, so the version date must ask for month 1.
TEST(Version, DateTextUsesTheGivenMonthNames) {
  EXPECT_EQ(TVersion().getVersionDateString(), "January 2026");
  TVersion german([](int month) { return month == 1 ? std::string("Januar") : std::string("?"); });
  EXPECT_EQ(german.getVersionDateString(), "Januar 2026");
}

struct VersionCase {
  const char* name;
  const char* version;
  const char* release;
  int number;
};

class VersionAndRelease : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionAndRelease, AsInteger) {
  EXPECT_EQ(TVersion().VersionAndReleaseAsInteger(GetParam().version, GetParam().release),
            GetParam().number);
}

// "2.12" with release "5" gives (2*10+12)*100+5 = 3205. A blank or empty release counts as 0,
// giving 3000. A release of "12345" must give 3123. Texts that are not two numbers joined by a
// point, or whose major is too large, give 0.
INSTANTIATE_TEST_SUITE_P(Texts, VersionAndRelease,
                         ::testing::Values(VersionCase{"ThisVersion", "3.0", "4", 3004},
                                           VersionCase{"ReleaseZero", "3.1", "0", 3100},
                                           VersionCase{"NoMinor", "3", "", 0},
                                           VersionCase{"TwoDigitMinor", "2.12", "5", 3205},
                                           VersionCase{"MajorNotANumber", "x.1", "2", 0},
                                           VersionCase{"LongRelease", "3.0", "12345", 3123},
                                           VersionCase{"BlankRelease", "3.0", "   ", 3000},
                                           VersionCase{"EmptyRelease", "3.0", "", 3000},
                                           VersionCase{"ThreeParts", "1.2.3", "1", 0},
                                           VersionCase{"MajorTooLarge", "9999999.0", "0", 0}),
                         testing::CaseName());

// Unlike VersionAndReleaseAsInteger, which returns 0 on bad text, this raises ConversionError.
// "2.12" gives 2*10+12 = 32.
TEST(Version, VersionAsIntegerRaisesOnBadText) {
  TVersion v;
  EXPECT_EQ(v.VersionAsInteger("3.0"), 30);
  EXPECT_EQ(v.VersionAsInteger("2.12"), 32);
  EXPECT_THROW(v.VersionAsInteger("3.x"), ConversionError);
}

// The last-release fields belong to each object: values set on one TVersion are not seen by a
// newly built one, whose fields read 0.
TEST(Version, LastReleaseFieldsStartAtZero) {
  TVersion programWide;
  programWide.setLastReleaseMajor(3);
  programWide.setLastReleaseMinor(1);
  programWide.setLastReleaseBuild(7);
  programWide.setLastVersionAndRelease(3107);
  EXPECT_EQ(programWide.getLastReleaseMajor(), 3);
  EXPECT_EQ(programWide.getLastReleaseMinor(), 1);
  EXPECT_EQ(programWide.getLastReleaseBuild(), 7);
  EXPECT_EQ(programWide.getLastVersionAndRelease(), 3107);
  TVersion fresh;
  EXPECT_EQ(fresh.getLastReleaseMajor(), 0);
  EXPECT_EQ(fresh.getLastReleaseMinor(), 0);
  EXPECT_EQ(fresh.getLastReleaseBuild(), 0);
  EXPECT_EQ(fresh.getLastVersionAndRelease(), 0);
}

}  // namespace
}  // namespace orvik
