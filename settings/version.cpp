// Version texts and version arithmetic.
#include "version.h"

#include <array>
#include <limits>

#include "model/number_text.h"

namespace orvik {
namespace {

std::string EnglishMonth(int month) {
  static const std::array<const char*, 12> names = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Months outside 1 to 12 give an empty name, so a malformed date still yields a text instead of
  // reading outside the array.
  return month >= 1 && month <= 12 ? names[month - 1] : "";
}

}  // namespace

TVersion::TVersion(MonthNames monthNames)
    : fMonthNames(monthNames ? std::move(monthNames) : MonthNames(EnglishMonth)) {}

std::string TVersion::getVersionString() const {
  return std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRelease);
}

std::string TVersion::getVersionMajorMinorString() const {
  return std::to_string(kMajor) + "." + std::to_string(kMinor);
}

std::string TVersion::getVersionDateString() const {
  const std::string date = kReleaseDate;
  // The date is read by fixed positions: characters 3–4 are the month and 6–9 are the year. It
  // therefore needs a two-digit day, a two-digit month and a four-digit year.
  const int month = numtext::ParseInteger(date.substr(3, 2));
  return fMonthNames(month) + " " + date.substr(6, 4);
}

std::string TVersion::getVersionBitString() const {
  return fVersionBit == VersionBit::bit32 ? "32 bit" : "64 bit";
}

int TVersion::VersionAsInteger(const std::string& VersionNo) const {
  const size_t dot = VersionNo.rfind('.');
  // A text without a dot counts wholly as the part before it, with 0 after it: "3" gives 30, and
  // "2.5" gives 25.
  const std::string before = dot == std::string::npos ? VersionNo : VersionNo.substr(0, dot);
  const std::string after = dot == std::string::npos ? "" : VersionNo.substr(dot + 1);
  return numtext::ParseInteger(before) * 10 + numtext::ParseInteger(after);
}

int TVersion::VersionAndReleaseAsInteger(const std::string& VersionNo,
                                         const std::string& ReleaseNo) const {
  const size_t dot = VersionNo.rfind('.');
  // Without a dot both parts stay "0", so only the release contributes.
  std::string major = "0";
  std::string minor = "0";
  if (dot != std::string::npos) {
    major = VersionNo.substr(0, dot);
    minor = VersionNo.substr(dot + 1);
  }
  std::string release = ReleaseNo.substr(0, 3);
  // Only the first three characters of the release text count. An empty or all-blank one counts as
  // release 0, because find_first_not_of returns npos for both.
  if (release.find_first_not_of(' ') == std::string::npos) release = "0";
  int a = 0;
  int b = 0;
  int c = 0;
  if (!numtext::TryParseInteger(major, a) || !numtext::TryParseInteger(minor, b) ||
      !numtext::TryParseInteger(release, c)) {
    return 0;
  }
  // The sum is formed in long long, so large parts cannot overflow before the range check. "3.0"
  // with release "4" gives 3000 + 0 + 4 = 3004, the same scale as getVersionMajorMinorRelease.
  const long long combined = a * 1000LL + b * 100LL + c;
  if (combined > std::numeric_limits<int>::max() || combined < std::numeric_limits<int>::min()) {
    return 0;  // no version we could compare with
  }
  return static_cast<int>(combined);
}

std::string TVersion::getCopyrightYear() const {
  // Characters 6–9 of kYearDate are the year; parsing and printing it again drops any leading
  // zeros.
  return std::to_string(numtext::ParseInteger(std::string(kYearDate).substr(6, 4)));
}

}  // namespace orvik
