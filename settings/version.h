// IVersion: the program's version numbers and their texts, the release date, and the
// arithmetic that turns version texts found in files into comparable numbers.
#pragma once

#include <functional>
#include <string>

namespace orvik {

// Version information through an interface. The version numbers and texts are read-only, while the
// last-release values can be written and read back.
class IVersion {
 public:
  virtual ~IVersion() = default;
  virtual int getVersionMajor() const = 0;
  virtual int getVersionMinor() const = 0;
  // In TVersion this is major × 10 + minor, the scale VersionAsInteger uses.
  virtual int getVersionMajorMinor() const = 0;
  // In TVersion this is major × 1000 + minor × 100 + release, the scale VersionAndReleaseAsInteger
  // and versionAndReleaseAsInteger use.
  virtual int getVersionMajorMinorRelease() const = 0;
  virtual int getVersionRelease() const = 0;
  virtual int getVersionBuild() const = 0;
  virtual std::string getVersionString() const = 0;
  virtual std::string getVersionMajorString() const = 0;
  virtual std::string getVersionMinorString() const = 0;
  virtual std::string getVersionMajorMinorString() const = 0;
  virtual std::string getVersionReleaseString() const = 0;
  virtual std::string getVersionBuildString() const = 0;
  virtual std::string getVersionDateString() const = 0;
  virtual std::string getVersionBitString() const = 0;
  // Integer before the last "." × 10 + integer after it; raises ConversionError.
  virtual int VersionAsInteger(const std::string& VersionNo) const = 0;
  // major × 1000 + minor × 100 + release of a version text and a release text; 0 when
  // they do not convert. Never raises.
  virtual int VersionAndReleaseAsInteger(const std::string& VersionNo,
                                         const std::string& ReleaseNo) const = 0;
  // Combines numbers that are already parsed, on the same scale as VersionAndReleaseAsInteger.
  virtual int versionAndReleaseAsInteger(int aMajor, int aMinor, int aBuild) const = 0;
  // The last-release getters and setters are independent stored values; setting the major, minor
  // or build does not change getLastVersionAndRelease.
  virtual int getLastReleaseMajor() const = 0;
  virtual void setLastReleaseMajor(int aInt) = 0;
  virtual int getLastReleaseMinor() const = 0;
  virtual void setLastReleaseMinor(int aInt) = 0;
  virtual int getLastReleaseBuild() const = 0;
  virtual void setLastReleaseBuild(int aInt) = 0;
  virtual int getLastVersionAndRelease() const = 0;
  virtual void setLastVersionAndRelease(int aInt) = 0;
  virtual std::string getCopyrightYear() const = 0;
};

enum class VersionBit { bit32, bit64 };

// All version numbers are compile-time constants shared by every object. Only the month names, the
// bitness and the four last-release values belong to each object.
class TVersion final : public IVersion {
 public:
  static constexpr int kMajor = 3;
  static constexpr int kMinor = 0;
  static constexpr int kRelease = 4;
  static constexpr int kBuild = 1;
  // Must keep the fixed dd/mm/yyyy layout, because getVersionDateString cuts it by position.
  static constexpr const char* kReleaseDate = "05/01/2026";  // day/month/year
  // Only its year characters, positions 6–9, are read, by getCopyrightYear.
  static constexpr const char* kYearDate = "01/01/2025";

  // The month names used by getVersionDateString; English unless the user interface
  // supplies the user's own (1 = January).
  using MonthNames = std::function<std::string(int month)>;
  // An empty MonthNames, which is also the default, is replaced by English names in the
  // constructor.
  explicit TVersion(MonthNames monthNames = {});

  int getVersionMajor() const override { return kMajor; }
  int getVersionMinor() const override { return kMinor; }
  // With the constants 3 and 0 this gives 30.
  int getVersionMajorMinor() const override { return kMajor * 10 + kMinor; }
  int getVersionMajorMinorRelease() const override {
    // With the constants 3, 0 and 4 this gives 3004.
    return kMajor * 1000 + kMinor * 100 + kRelease;
  }
  int getVersionRelease() const override { return kRelease; }
  int getVersionBuild() const override { return kBuild; }
  std::string getVersionString() const override;
  std::string getVersionMajorString() const override { return std::to_string(kMajor); }
  std::string getVersionMinorString() const override { return std::to_string(kMinor); }
  std::string getVersionMajorMinorString() const override;
  std::string getVersionReleaseString() const override { return std::to_string(kRelease); }
  std::string getVersionBuildString() const override { return std::to_string(kBuild); }
  std::string getVersionDateString() const override;
  std::string getVersionBitString() const override;
  int VersionAsInteger(const std::string& VersionNo) const override;
  int VersionAndReleaseAsInteger(const std::string& VersionNo,
                                 const std::string& ReleaseNo) const override;
  int versionAndReleaseAsInteger(int aMajor, int aMinor, int aBuild) const override {
    // Unlike VersionAndReleaseAsInteger, this has no range check and never returns 0 as a refusal:
    // plain int arithmetic.
    return aMajor * 1000 + aMinor * 100 + aBuild;
  }
  int getLastReleaseMajor() const override { return flastReleaseMajor; }
  void setLastReleaseMajor(int aInt) override { flastReleaseMajor = aInt; }
  int getLastReleaseMinor() const override { return flastReleaseMinor; }
  void setLastReleaseMinor(int aInt) override { flastReleaseMinor = aInt; }
  int getLastReleaseBuild() const override { return flastReleaseBuild; }
  void setLastReleaseBuild(int aInt) override { flastReleaseBuild = aInt; }
  int getLastVersionAndRelease() const override { return flastVersionAndRelease; }
  void setLastVersionAndRelease(int aInt) override { flastVersionAndRelease = aInt; }
  std::string getCopyrightYear() const override;

 private:
  MonthNames fMonthNames;
  // No member assigns it, so getVersionBitString reports "64 bit".
  VersionBit fVersionBit = VersionBit::bit64;
  // All last-release values read 0 until their setters are called.
  int flastReleaseMajor = 0;
  int flastReleaseMinor = 0;
  int flastReleaseBuild = 0;
  int flastVersionAndRelease = 0;
};

}  // namespace orvik
