// The per-user file locations and the configuration file: the first run, every setting with
// its default and its range, keeping the rest of the file, and writes that fail.
#include "settings/configuration.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "model/atomic_file.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

using testing::PrintTo;
using testing::ReadFile;
using testing::TempDir;

// One environment variable for one test (nullptr: unset), restored afterwards.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object; every use in this
  // file passes a literal. The old value is captured before anything changes, and setenv is called
  // with overwrite set to 1 so an existing value is replaced.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // old_ stays empty when the variable was unset, so the destructor unsets it again rather than
    // leaving it set to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Locals are destroyed in reverse order, so two guards on one variable unwind correctly. In
  // ReadsTheEnvironmentOnce, noXdg first restores the temporary config path, then xdg restores the
  // value from before the test.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time when it is destroyed, possibly over a later
  // guard's value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The search resumes one past each hit, so overlapping matches count: "aa" occurs twice in "aaa".
// Every call here passes a non-empty part.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The scan is not recursive and counts every entry, folders too. directory_iterator is given no
// error_code, so a missing folder throws.
size_t FilesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// --- File locations ---

struct FolderCase {
  // name only labels the instantiated case; it is not printed by PrintTo below.
  const char* name;
  // Environment value as text; an empty string stands for an unset or empty variable.
  const char* xdgConfigHome;
  const char* home;
  // Expected result; empty means no folder can be named.
  const char* folder;
};

// googletest uses this to describe a failing case; only the two inputs are printed.
void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << "XDG_CONFIG_HOME \"" << c.xdgConfigHome << "\", HOME \"" << c.home << "\"";
}

class AppDataFolder : public ::testing::TestWithParam<FolderCase> {};

// The variables are passed as arguments rather than read from the environment, so these cases need
// no ScopedEnv.
TEST_P(AppDataFolder, FromTheEnvironment) {
  EXPECT_EQ(RoamingAppDataFolder(GetParam().xdgConfigHome, GetParam().home), GetParam().folder);
}

// The cases fix the rules. XDG_CONFIG_HOME is used only when it is absolute and is not the root;
// trailing slashes are dropped, so "/srv/cfg//" gives "/srv/cfg", and "/./" counts as the root.
// Otherwise HOME + "/.config" is used, but only if HOME is absolute and not the root.
INSTANTIATE_TEST_SUITE_P(
    Values, AppDataFolder,
    ::testing::Values(FolderCase{"XdgFolder", "/srv/cfg", "/home/u", "/srv/cfg"},
                      FolderCase{"NoXdgFolder", "", "/home/u", "/home/u/.config"},
                      FolderCase{"RelativeXdgFolder", "relative/cfg", "/home/u", "/home/u/.config"},
                      FolderCase{"XdgFolderWithSlashes", "/srv/cfg//", "/home/u", "/srv/cfg"},
                      FolderCase{"HomeWithSlash", "", "/home/u/", "/home/u/.config"},
                      FolderCase{"XdgRoot", "/", "/home/u", "/home/u/.config"},
                      FolderCase{"XdgRootTwoSlashes", "//", "/home/u", "/home/u/.config"},
                      FolderCase{"XdgRootWithDot", "/./", "/home/u", "/home/u/.config"},
                      FolderCase{"HomeRoot", "", "/", ""},
                      FolderCase{"XdgAndHomeRoot", "/", "/", ""},
                      FolderCase{"RelativeHome", "", "home/u", ""},
                      FolderCase{"Neither", "", "", ""}),
    testing::CaseName());

// The environment is read when TFileLocations is constructed. The object made earlier keeps the
// config path after XDG_CONFIG_HOME is unset; only a new object falls back to HOME.
TEST(FileLocations, ReadsTheEnvironmentOnce) {
  TempDir dir;
  const std::string config = (dir / "config").string();
  const std::string home = (dir / "home").string();
  ScopedEnv xdg("XDG_CONFIG_HOME", config.c_str());
  ScopedEnv homeEnv("HOME", home.c_str());
  const TFileLocations locations;
  // getAppDataPath is the bare folder. The program's own subfolders and file name are appended
  // only in getIniFileName.
  EXPECT_EQ(locations.getAppDataPath(), config);
  EXPECT_EQ(locations.getIniFileName(), config + "/Tavrenor/Orvik30/Orvik30.ini");

  // Declared after xdg, so it is destroyed first and the temporary config value is back before xdg
  // restores the original.
  ScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(locations.getIniFileName(), config + "/Tavrenor/Orvik30/Orvik30.ini");
  EXPECT_EQ(TFileLocations().getIniFileName(), home + "/.config/Tavrenor/Orvik30/Orvik30.ini");
}

TEST(FileLocations, WithoutAFolderThereIsNoFileName) {
  // An empty folder given directly yields empty results for both getters, and no path is built
  // from "".
  const TFileLocations none{std::string()};
  EXPECT_EQ(none.getAppDataPath(), "");
  EXPECT_EQ(none.getIniFileName(), "");

  // Without XDG_CONFIG_HOME and HOME the account's home folder stands in, if it has one.
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  // With HOME at the root, the case table above would give no folder, so any name here comes from
  // the account's own home folder. An account without one gives an empty name, which the test
  // accepts.
  ScopedEnv home("HOME", "/");
  const std::string name = TFileLocations().getIniFileName();
  if (!name.empty()) {
    EXPECT_EQ(name.front(), '/') << name;
    EXPECT_TRUE(name.ends_with("/.config/Tavrenor/Orvik30/Orvik30.ini")) << name;
    // The fallback must not produce a path that starts at the file system root.
    EXPECT_NE(name, "/.config/Tavrenor/Orvik30/Orvik30.ini");
  }
}

// --- Configuration file ---

constexpr const char* kFreshFile =
    "[Version]\n"
    "Major=3\n"
    "Minor=0\n"
    "Build=4\n"
    "\n"
    "\n"
    "[Settings]\n"
    "UnitsOfMeasurement=0\n"
    "Criterion=1\n"
    "Language=0\n"
    "AutoCheckUpdates=0\n"
    "AutoCheckUpdatesIgnoreVersion=\n";

// A user whose settings folder is a temporary one.
class ConfigurationTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order. dir_ exists before its paths are taken, and both
  // variables are set before locations_ reads them, so reordering the fields would change which
  // folder the tests use. The c_str pointers are only valid during the full expression, so
  // ScopedEnv must not keep the value pointer, and it does not.
  ConfigurationTest()
      : xdg_("XDG_CONFIG_HOME", (dir_ / "config").c_str()),
        home_("HOME", (dir_ / "home").c_str()) {}

  // Spelled out by hand so that FirstRunCreatesTheFileFromTheValuesHeld can check it against what
  // locations_ computes.
  std::filesystem::path IniFile() const {
    return dir_ / "config" / "Tavrenor" / "Orvik30" / "Orvik30.ini";
  }
  void WriteIni(const std::string& text) const {
    dir_.Write("config/Tavrenor/Orvik30/Orvik30.ini", text);
  }
  // A fresh object on each call over the fixture's shared state_, version_, updates_ and
  // locations_. The tests check what was read in those fields, not in the configuration object.
  TConfiguration Configuration() { return TConfiguration(state_, version_, updates_, locations_); }

  TempDir dir_;
  ScopedEnv xdg_;
  ScopedEnv home_;
  TOrvikState state_;
  TVersion version_;
  UpdateSettings updates_;
  TFileLocations locations_;  // after the environment is set
};

// The folder does not exist yet. Reading creates it and writes the defaults held, exactly as in
// kFreshFile, blank lines included. The version keys come from a default TVersion, 3.0.4.
TEST_F(ConfigurationTest, FirstRunCreatesTheFileFromTheValuesHeld) {
  ASSERT_EQ(locations_.getIniFileName(), IniFile().string());
  ASSERT_FALSE(std::filesystem::exists(dir_ / "config"));
  Configuration().ReadIniFile();
  EXPECT_EQ(ReadFile(IniFile()), kFreshFile);
  EXPECT_EQ(state_.getUnits(), Units::mm);
  EXPECT_EQ(state_.getCriterion(), criteria::crASTM);
  EXPECT_EQ(state_.getLanguage(), Language::English);
  EXPECT_EQ(version_.getLastReleaseMajor(), 3);
  EXPECT_EQ(version_.getLastReleaseMinor(), 0);
  EXPECT_EQ(version_.getLastReleaseBuild(), 4);
  EXPECT_FALSE(updates_.AutoCheckUpdates);
  EXPECT_EQ(updates_.AutoCheckUpdatesIgnoreVersion, "");
}

// Reading does not rewrite a file that exists, even one with keys missing or spaced around "=".
// The version is still taken from it, 2.9.2.
TEST_F(ConfigurationTest, ReadingAnExistingFileLeavesItAsItIs) {
  const std::string old = "[Version]\nMajor=2\nMinor=9\nBuild=2\n[Settings]\nTheme = dark\n";
  WriteIni(old);
  Configuration().ReadIniFile();
  EXPECT_EQ(ReadFile(IniFile()), old);
  EXPECT_EQ(version_.getLastReleaseMajor(), 2);
  EXPECT_EQ(version_.getLastReleaseMinor(), 9);
  EXPECT_EQ(version_.getLastReleaseBuild(), 2);
}

// Fresh objects read the file back, so every value must survive the round trip. Build 4 is what
// the write took from the fixture's default version_.
TEST_F(ConfigurationTest, SettingsOfOneRunAreTheNextRunsSettings) {
  state_.setUnits(Units::inches);
  state_.setCriterion(criteria::crISO);
  state_.setLanguage(Language::Swedish);
  updates_.AutoCheckUpdates = true;
  updates_.AutoCheckUpdatesIgnoreVersion = "3.1.0";
  Configuration().WriteIniFile();

  TOrvikState state;
  TVersion version;
  UpdateSettings updates;
  TConfiguration(state, version, updates, locations_).ReadIniFile();
  EXPECT_EQ(state.getUnits(), Units::inches);
  EXPECT_EQ(state.getCriterion(), criteria::crISO);
  EXPECT_EQ(state.getLanguage(), Language::Swedish);
  EXPECT_TRUE(updates.AutoCheckUpdates);
  EXPECT_EQ(updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");
  EXPECT_EQ(version.getLastReleaseBuild(), 4);
}

// The "Settings" lines of a file, and what the values held before reading (inches, ISO,
// German, checking on, "0.9" ignored) become.
struct ReadCase {
  // Labels the case for googletest.
  const char* name;
  // Text appended after the [Settings] header of an otherwise valid file.
  const char* settings;
  Units units;
  criteria criterion;
  Language language;
  bool autoCheck;
  const char* ignoreVersion;
};

class ReadSettings : public ConfigurationTest, public ::testing::WithParamInterface<ReadCase> {};

// The values held are set away from the defaults so each case can tell two outcomes apart: a
// default applied (missing or non-numeric key) and the held value kept (numeric code out of
// range).
TEST_P(ReadSettings, AppliesValuesDefaultsAndRanges) {
  const ReadCase& c = GetParam();
  WriteIni(std::string("[Version]\nMajor=3\nMinor=0\nBuild=4\n[Settings]\n") + c.settings);
  state_.setUnits(Units::inches);
  state_.setCriterion(criteria::crISO);
  state_.setLanguage(Language::Deutsch);
  updates_.AutoCheckUpdates = true;
  updates_.AutoCheckUpdatesIgnoreVersion = "0.9";
  Configuration().ReadIniFile();
  EXPECT_EQ(state_.getUnits(), c.units);
  EXPECT_EQ(state_.getCriterion(), c.criterion);
  EXPECT_EQ(state_.getLanguage(), c.language);
  EXPECT_EQ(updates_.AutoCheckUpdates, c.autoCheck);
  EXPECT_EQ(updates_.AutoCheckUpdatesIgnoreVersion, c.ignoreVersion);
}

// Out-of-range numbers such as 7, 2, 9 or -1 keep the held inches, ISO and German, while "abc",
// "1.0" and "0x1" give the defaults. Any non-zero integer, 2 or -1, is true. Spaces and a matching
// pair of quotes are trimmed, but a lone quote stays. Section and key names ignore case, and CRLF
// line ends read like LF.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettings,
    ::testing::Values(
        ReadCase{"AllMissing", "", Units::mm, criteria::crASTM, Language::English, false, ""},
        ReadCase{"AllGiven",
                 "UnitsOfMeasurement=1\nCriterion=0\nLanguage=4\nAutoCheckUpdates=1\n"
                 "AutoCheckUpdatesIgnoreVersion=3.1.0\n",
                 Units::inches, criteria::crISO, Language::Swedish, true, "3.1.0"},
        ReadCase{"OtherGiven", "UnitsOfMeasurement=0\nCriterion=1\nLanguage=1\n", Units::mm,
                 criteria::crASTM, Language::Francais, false, ""},
        ReadCase{"CodesAboveTheirRange", "UnitsOfMeasurement=7\nCriterion=2\nLanguage=9\n",
                 Units::inches, criteria::crISO, Language::Deutsch, false, ""},
        ReadCase{"NegativeCodes", "UnitsOfMeasurement=-1\nCriterion=-1\nLanguage=-1\n",
                 Units::inches, criteria::crISO, Language::Deutsch, false, ""},
        ReadCase{"LastLanguage", "Language=4\n", Units::mm, criteria::crASTM, Language::Swedish,
                 false, ""},
        ReadCase{"NotNumbers",
                 "UnitsOfMeasurement=abc\nCriterion=x\nLanguage=1.0\nAutoCheckUpdates=abc\n",
                 Units::mm, criteria::crASTM, Language::English, false, ""},
        ReadCase{"HexIsNoDecimal", "UnitsOfMeasurement=0x1\nAutoCheckUpdates=0x1\n", Units::mm,
                 criteria::crASTM, Language::English, false, ""},
        ReadCase{"EmptyValues", "UnitsOfMeasurement=\nAutoCheckUpdatesIgnoreVersion=\n", Units::mm,
                 criteria::crASTM, Language::English, false, ""},
        ReadCase{"TwoIsTrue", "AutoCheckUpdates=2\n", Units::mm, criteria::crASTM,
                 Language::English, true, ""},
        ReadCase{"MinusOneIsTrue", "AutoCheckUpdates=-1\n", Units::mm, criteria::crASTM,
                 Language::English, true, ""},
        ReadCase{"PaddedAndQuoted",
                 "  UnitsOfMeasurement =  1  \nLanguage=\"3\"\n"
                 "AutoCheckUpdatesIgnoreVersion= '3.2.1' \n",
                 Units::inches, criteria::crASTM, Language::Spanish, false, "3.2.1"},
        ReadCase{"UnbalancedQuoteStays", "AutoCheckUpdatesIgnoreVersion=\"3.2\n", Units::mm,
                 criteria::crASTM, Language::English, false, "\"3.2"},
        ReadCase{"NamesIgnoreCase", "[SETTINGS]\nlanguage=1\nAUTOCHECKUPDATES=1\n", Units::mm,
                 criteria::crASTM, Language::Francais, true, ""},
        ReadCase{"WindowsLineEnds", "UnitsOfMeasurement=1\r\nLanguage=4\r\n", Units::inches,
                 criteria::crASTM, Language::Swedish, false, ""}),
    testing::CaseName());

struct VersionCase {
  const char* name;
  const char* file;
  int major;
  int minor;
  int build;
};

class ReadLastRelease : public ConfigurationTest,
                        public ::testing::WithParamInterface<VersionCase> {};

// All three parts are set to 7 first, so the cases show that a missing or non-numeric part becomes
// 0 rather than keeping what was held.
TEST_P(ReadLastRelease, FromTheVersionSection) {
  WriteIni(GetParam().file);
  version_.setLastReleaseMajor(7);
  version_.setLastReleaseMinor(7);
  version_.setLastReleaseBuild(7);
  Configuration().ReadIniFile();
  EXPECT_EQ(version_.getLastReleaseMajor(), GetParam().major);
  EXPECT_EQ(version_.getLastReleaseMinor(), GetParam().minor);
  EXPECT_EQ(version_.getLastReleaseBuild(), GetParam().build);
}

// Unlike the settings, a missing [Version] section, a non-number such as "4.0" or an empty file
// all give zeros.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLastRelease,
    ::testing::Values(VersionCase{"Given", "[Version]\nMajor=2\nMinor=9\nBuild=17\n", 2, 9, 17},
                      VersionCase{"NoSection", "[Settings]\nLanguage=1\n", 0, 0, 0},
                      VersionCase{"NotNumbers", "[Version]\nMajor=x\nMinor=\nBuild=4.0\n", 0, 0, 0},
                      VersionCase{"Empty", "", 0, 0, 0}),
    testing::CaseName());

TEST_F(ConfigurationTest, WritingKeepsEverythingElseInTheFile) {
  // Held values differ from those in the file: Criterion=0 and Build=2 must be replaced. The
  // program's other keys are missing and must be added inside the existing sections.
  WriteIni(
      "\xEF\xBB\xBF; written by hand\n"
      "\n"
      "[Other]\n"
      "; about the colour\n"
      "Colour=blue\n"
      "Size = 12\n"
      "\n"
      "[Settings]\n"
      "Theme=dark\n"
      "Criterion=0\n"
      "[Version]\n"
      "Build=2\n"
      "; the last words\n");
  Configuration().WriteIniFile();
  const std::string text = ReadFile(IniFile());

  // The leading bytes and the first comment are kept at the very start of the file.
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF; written by hand\n")) << text;
  // Foreign keys, comments and blank lines survive once each; "Size = 12" comes back as "Size=12".
  for (const char* kept : {"; about the colour\nColour=blue\nSize=12\n", "Theme=dark\n"}) {
    EXPECT_EQ(Count(text, kept), 1u) << kept << " in\n" << text;
  }
  // The sections stay where they were and the program's keys go into them.
  const size_t other = text.find("[Other]");
  const size_t settings = text.find("[Settings]");
  const size_t version = text.find("[Version]");
  const size_t lastWords = text.find("; the last words");
  EXPECT_LT(other, settings);
  EXPECT_LT(settings, version);
  EXPECT_LT(version, lastWords);
  EXPECT_NE(lastWords, std::string::npos) << text;
  EXPECT_EQ(Count(text, "[Settings]"), 1u) << text;
  EXPECT_EQ(Count(text, "[Version]"), 1u) << text;
  // Each program key appears once with the held value (criterion 1, build 4): replaced in place,
  // not appended as a second line.
  EXPECT_EQ(Count(text, "\nCriterion=1\n"), 1u) << text;
  EXPECT_EQ(Count(text, "Criterion="), 1u) << text;
  EXPECT_EQ(Count(text, "\nBuild=4\n"), 1u) << text;
  EXPECT_EQ(Count(text, "Build="), 1u) << text;
  EXPECT_EQ(Count(text, "\nAutoCheckUpdatesIgnoreVersion=\n"), 1u) << text;
  // No line keeps spaces around "=", foreign keys included.
  EXPECT_EQ(Count(text, " = "), 0u) << text;
  // A key that was missing goes into the existing [Settings] section, before [Version], rather
  // than into a new section.
  EXPECT_GT(text.find("\nUnitsOfMeasurement=0\n"), settings) << text;
  EXPECT_LT(text.find("\nUnitsOfMeasurement=0\n"), version) << text;

  // Nothing grows or moves from one run to the next.
  Configuration().ReadIniFile();
  // A read followed by a write reproduces the text byte for byte, so repeated runs neither
  // duplicate nor reorder lines.
  Configuration().WriteIniFile();
  EXPECT_EQ(ReadFile(IniFile()), text);
}

// Reading takes 2 as true, and writing stores true as 1 whatever number was read.
TEST_F(ConfigurationTest, AnyTrueIsWrittenBackAsOne) {
  WriteIni("[Settings]\nAutoCheckUpdates=2\n");
  Configuration().ReadIniFile();
  Configuration().WriteIniFile();
  const std::string text = ReadFile(IniFile());
  EXPECT_EQ(Count(text, "\nAutoCheckUpdates=1\n"), 1u) << text;
  EXPECT_EQ(Count(text, "AutoCheckUpdates=2"), 0u) << text;
}

// Everything from the first line break on is left out of the written value. Reading back gives
// just "3.1.0", and Criterion keeps its default, ASTM, because no extra line was written.
TEST_F(ConfigurationTest, ALineBreakInTheIgnoredVersionStartsNoKeys) {
  updates_.AutoCheckUpdatesIgnoreVersion = "3.1.0\r\nCriterion=0\n[Other]\nx=1";
  Configuration().WriteIniFile();
  const std::string text = ReadFile(IniFile());
  EXPECT_EQ(Count(text, "Criterion="), 1u) << text;
  EXPECT_EQ(Count(text, "[Other]"), 0u) << text;

  TOrvikState state;
  TVersion version;
  UpdateSettings updates;
  TConfiguration(state, version, updates, locations_).ReadIniFile();
  EXPECT_EQ(updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");
  EXPECT_EQ(state.getCriterion(), criteria::crASTM);
}

// A plain file occupies the path of the first folder to be created, so the folder cannot be made
// and the error names "Tavrenor".
TEST_F(ConfigurationTest, AFolderThatCannotBeCreatedIsReported) {
  dir_.Write("config/Tavrenor", "a file where the folder belongs");
  state_.setUnits(Units::inches);
  try {
    Configuration().WriteIniFile();
    ADD_FAILURE() << "no FileWriteError";
  } catch (const FileWriteError& e) {
    EXPECT_NE(std::string(e.what()).find("Tavrenor"), std::string::npos) << e.what();
  }
  // Reading cannot create the missing file either; it says so, and nothing is read then.
  TConfiguration configuration = Configuration();
  // ReadIniFile returns the problem as text and nullopt when there is none. Here it still cannot
  // create the file, so the held inches stay.
  const std::optional<std::string> problem = configuration.ReadIniFile();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("Tavrenor"), std::string::npos) << *problem;
  EXPECT_NE(problem->find("will not be kept"), std::string::npos) << *problem;
  EXPECT_EQ(state_.getUnits(), Units::inches);
  // The problem was reported by ReadIniFile, so the exit write stays silent, and the blocking file
  // is untouched.
  EXPECT_NO_THROW(configuration.WriteIniFileAtExit());  // said once, at start
  EXPECT_EQ(ReadFile(dir_ / "config" / "Tavrenor"), "a file where the folder belongs");
}

TEST_F(ConfigurationTest, AFailedWriteLeavesTheOldFile) {
  Configuration().WriteIniFile();
  state_.setLanguage(Language::Swedish);
  {
    // The write runs while the limit is in force and must throw; the limit is lifted at the end of
    // the block.
    const testing::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    EXPECT_THROW(Configuration().WriteIniFile(), FileWriteError);
  }
  // The file is as the first write left it, and only it remains in the folder, so nothing the
  // failed write made is left over.
  EXPECT_EQ(ReadFile(IniFile()), kFreshFile);
  EXPECT_EQ(FilesIn(IniFile().parent_path()), 1u);  // no temporary file left behind
}

// What stands where the file belongs and cannot serve as it is found at start: the problem
// is told then, the settings held or read are used, and the end of the run leaves it alone
// without telling it again. Nothing waits for a FIFO's writer.
struct UnusableCase {
  // Labels the case for googletest.
  const char* name;
  // Run on the file's path after its folder exists, to put the unusable thing there.
  std::function<void(const std::filesystem::path& file)> make;
  const char* reason;  // in the problem
  Language language;   // Spanish read from the file, English of a file without keys, or
                       // German held from before reading
};

class UnusableFile : public ConfigurationTest,
                     public ::testing::WithParamInterface<UnusableCase> {};

// The type and contents of what is at `file`, to see that it was left alone.
std::string Snapshot(const std::filesystem::path& file) {
  // symlink_status does not follow links, so a link is recorded as a link and not as its target.
  // The error code keeps a missing target from throwing.
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(file, ec).type();
  std::string snapshot = std::to_string(static_cast<int>(type));
  // For a regular file the size and whether the permissions are exactly 0444 are added, as "0" or
  // "1".
  if (type == std::filesystem::file_type::regular) {
    snapshot +=
        ":" + std::to_string(std::filesystem::file_size(file)) + ":" +
        std::to_string(std::filesystem::status(file).permissions() == std::filesystem::perms(0444));
  }
  return snapshot;
}

// The problem text must name the path and the reason and contain exactly one line break. After it,
// the exit write must neither throw nor change anything, while an explicit write throws and still
// changes nothing.
TEST_P(UnusableFile, IsReportedOnceAtStartAndLeftAlone) {
  std::filesystem::create_directories(IniFile().parent_path());
  GetParam().make(IniFile());
  const std::string before = Snapshot(IniFile());
  state_.setLanguage(Language::Deutsch);
  TConfiguration configuration = Configuration();
  const std::optional<std::string> problem = configuration.ReadIniFile();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(IniFile().string()), std::string::npos) << *problem;
  EXPECT_NE(problem->find(GetParam().reason), std::string::npos) << *problem;
  EXPECT_EQ(std::count(problem->begin(), problem->end(), '\n'), 1) << *problem;
  // The expected language shows what was used: defaults of an empty file, what was read from the
  // file, or the German held before reading.
  EXPECT_EQ(state_.getLanguage(), GetParam().language);
  state_.setLanguage(Language::Swedish);
  EXPECT_NO_THROW(configuration.WriteIniFileAtExit());
  EXPECT_EQ(Snapshot(IniFile()), before);
  // Asked to write all the same, it refuses.
  EXPECT_THROW(Configuration().WriteIniFile(), FileWriteError);
  EXPECT_EQ(Snapshot(IniFile()), before);
}

void MakeRegular(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary, so the file is closed, and its text written, before the next
  // statement.
  std::ofstream(file) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFile,
    ::testing::Values(
        UnusableCase{
            "Fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
            "it is not a regular file", Language::English},
        UnusableCase{"Folder",
                     [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                     "is a folder, not a file", Language::English},
        UnusableCase{"SymbolicLinkLoop",
                     [](const std::filesystem::path& f) {
                       // A relative link to its own name resolves to itself, so opening it fails
                       // with a symbolic-link loop.
                       std::filesystem::create_symlink(f.filename(), f);
                     },
                     "Too many levels of symbolic links", Language::English},
        UnusableCase{"LargerThan16MiB",
                     [](const std::filesystem::path& f) {
                       MakeRegular(f, "[Settings]\nLanguage=3\n");
                       // Extended one byte past kFileSizeLimit. The case expects English even
                       // though the text holds Language=3, so the contents are not read.
                       std::filesystem::resize_file(f, kFileSizeLimit + 1);
                     },
                     "it is larger than 16 MiB", Language::English},
        UnusableCase{"ReadOnly",
                     [](const std::filesystem::path& f) {
                       MakeRegular(f, "[Settings]\nLanguage=3\n");
                       // Read-only, but still readable, so the case expects Spanish from the
                       // contents; only the write at the end is refused.
                       std::filesystem::permissions(f, std::filesystem::perms(0444));
                     },
                     "the file is read-only", Language::Spanish},
        UnusableCase{"DanglingSymbolicLink",
                     [](const std::filesystem::path& f) {
                       // The target's folder does not exist, so nothing is read and the held
                       // German remains.
                       std::filesystem::create_symlink("gone/Orvik30.ini", f);
                     },
                     "which does not exist", Language::Deutsch}),
    [](const ::testing::TestParamInfo<UnusableCase>& p) { return std::string(p.param.name); });

TEST_F(ConfigurationTest, AUsableFileIsNoProblemAndIsWrittenAtTheEnd) {
  // A well-formed file: reading reports no problem and applies UnitsOfMeasurement=1.
  WriteIni("[Settings]\nUnitsOfMeasurement=1\n");
  TConfiguration configuration = Configuration();
  EXPECT_EQ(configuration.ReadIniFile(), std::nullopt);
  EXPECT_EQ(state_.getUnits(), Units::inches);
  state_.setLanguage(Language::Swedish);
  // With no problem found at start, the exit write does store the later change, Swedish being 4.
  configuration.WriteIniFileAtExit();
  EXPECT_NE(ReadFile(IniFile()).find("\nLanguage=4\n"), std::string::npos);
  // So is a missing file, which is made at start.
  std::filesystem::remove(IniFile());
  TConfiguration fresh = Configuration();
  // A missing file is not a problem either; reading creates it.
  EXPECT_EQ(fresh.ReadIniFile(), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_regular_file(IniFile()));
}

// What a write at the end finds that the start did not is reported then.
TEST_F(ConfigurationTest, AProblemThatArisesDuringTheRunIsReportedAtTheEnd) {
  TConfiguration configuration = Configuration();
  ASSERT_EQ(configuration.ReadIniFile(), std::nullopt);
  // A folder takes the file's place after a clean start, so the exit write meets a problem the
  // start never reported and throws.
  std::filesystem::remove(IniFile());
  std::filesystem::create_directory(IniFile());
  EXPECT_THROW(configuration.WriteIniFileAtExit(), FileWriteError);
}

TEST_F(ConfigurationTest, WithoutAFolderNothingIsReadOrWritten) {
  // No folder is known, so neither a write nor a read has a path.
  const TFileLocations none{std::string()};
  state_.setUnits(Units::inches);
  TConfiguration configuration(state_, version_, updates_, none);
  // An explicit write throws, the read reports "no folder for it is known" and leaves the held
  // inches, and the exit write stays silent.
  EXPECT_THROW(configuration.WriteIniFile(), FileWriteError);
  const std::optional<std::string> problem = configuration.ReadIniFile();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("no folder for it is known"), std::string::npos) << *problem;
  EXPECT_NO_THROW(configuration.WriteIniFileAtExit());
  EXPECT_EQ(state_.getUnits(), Units::inches);
  // No path relative to the root was created in place of the missing folder.
  EXPECT_FALSE(std::filesystem::exists("/Tavrenor"));
}

}  // namespace
}  // namespace orvik
