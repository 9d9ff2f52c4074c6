// The configuration file, read and written whole with SimpleIni so that everything in it
// that this program does not use stays as it was.
#include "configuration.h"

#include <SimpleIni.h>

#include <cstring>
#include <filesystem>
#include <list>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "model/atomic_file.h"
#include "model/number_text.h"

namespace orvik {
namespace {

constexpr const char* kVersionSection = "Version";
constexpr const char* kMajorKey = "Major";
constexpr const char* kMinorKey = "Minor";
constexpr const char* kBuildKey = "Build";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kUnitsKey = "UnitsOfMeasurement";
constexpr const char* kCriterionKey = "Criterion";
constexpr const char* kLanguageKey = "Language";
constexpr const char* kAutoCheckUpdatesKey = "AutoCheckUpdates";
constexpr const char* kIgnoreVersionKey = "AutoCheckUpdatesIgnoreVersion";

// SimpleIni drops comment lines that follow the last entry of a file. Behind a section of
// this name, which no file has, they become that section's comment and can be put back.
constexpr const char* kTailMarker = "\x01orvik-end-of-file\x01";

void Check(SI_Error rc) {
  if (rc == SI_NOMEM) throw std::bad_alloc();
  if (rc < 0) throw std::runtime_error("The configuration file could not be processed");
}

// Profile-file rules: the blanks around a value are gone already; a value enclosed in a
// pair of double or single quotes loses them.
std::string Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// A value is one line of the file: anything after a line break would be read as keys of
// its own.
std::string OneLine(const std::string& value) {
  return value.substr(0, value.find_first_of("\r\n"));
}

// The whole file in memory: sections, keys and comments in their order.
class IniDocument {
 public:
  explicit IniDocument(const std::string& text) {
    fIni.SetSpaces(false);
    Check(fIni.LoadData(text + "\n[" + kTailMarker + "]\n"));
    std::list<CSimpleIniA::Entry> sections;
    fIni.GetAllSections(sections);
    for (const auto& section : sections) {
      if (std::strcmp(section.pItem, kTailMarker) == 0 && section.pComment) {
        fTrailingComment = section.pComment;
      }
    }
    fIni.Delete(kTailMarker, nullptr);
  }

  // The text of a key, quotes removed; none when the key is missing.
  std::optional<std::string> Text(const char* section, const char* key) const {
    const char* value = fIni.GetValue(section, key, nullptr);
    if (!value) return std::nullopt;
    return Unquoted(value);
  }

  int Integer(const char* section, const char* key, int defaultValue) const {
    const std::optional<std::string> text = Text(section, key);
    int value = 0;
    return text && numtext::TryParseInteger(*text, value) ? value : defaultValue;
  }

  void Set(const char* section, const char* key, const std::string& value) {
    Check(fIni.SetValue(section, key, value.c_str()));
  }

  std::string Contents() const {
    std::string text;
    // A file that came with a UTF-8 byte-order mark keeps it.
    Check(fIni.Save(text, fIni.IsUnicode()));
    if (!fTrailingComment.empty()) text += "\n" + fTrailingComment + "\n";
    return text;
  }

 private:
  CSimpleIniA fIni;
  std::string fTrailingComment;
};

bool IsMissing(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace

TConfiguration::TConfiguration(IOrvikState& state, IVersion& version, UpdateSettings& updates,
                               const TFileLocations& locations)
    : fState(state), fVersion(version), fUpdates(updates), fLocations(locations) {}

std::optional<std::string> TConfiguration::ReadIniFile() {
  const std::filesystem::path file(fLocations.getIniFileName());
  fUnusable = false;
  const auto unusable = [&](const std::string& problem, const char* consequence) {
    fUnusable = true;
    return problem + ".\n" + consequence;
  };
  if (IsMissing(file)) {
    try {
      WriteIniFile();
    } catch (const FileWriteError& e) {
      return unusable(e.what(),
                      "The program goes on with its default settings; the settings of "
                      "this run will not be kept.");
    }
  }

  std::optional<std::string> problem;
  std::string text;
  try {
    // Checked before anything is opened: a FIFO would wait for a writer.
    text = ReadWholeFile(file);
  } catch (const FileReadError& e) {
    // Read as a profile file that cannot be opened: every key takes its default.
    problem = unusable(e.what(),
                       "The program goes on with its default settings, and leaves "
                       "the file as it is.");
  }
  if (!problem) {
    try {
      CheckReplaceable(file);
    } catch (const FileWriteError& e) {
      problem = unusable(e.what(), "The settings of this run will not be kept.");
    }
  }
  const IniDocument ini(text);

  fVersion.setLastReleaseMajor(ini.Integer(kVersionSection, kMajorKey, 0));
  fVersion.setLastReleaseMinor(ini.Integer(kVersionSection, kMinorKey, 0));
  fVersion.setLastReleaseBuild(ini.Integer(kVersionSection, kBuildKey, 0));

  const int units = ini.Integer(kSettingsSection, kUnitsKey, 0);
  if (units >= static_cast<int>(Units::mm) && units <= static_cast<int>(Units::inches)) {
    fState.setUnits(static_cast<Units>(units));
  }
  // The state would take any criterion; only the two the program knows are taken, and any
  // other code leaves the one held, as out-of-range units and languages do.
  const int criterion = ini.Integer(kSettingsSection, kCriterionKey, 1);
  if (criterion >= static_cast<int>(criteria::crISO) &&
      criterion <= static_cast<int>(criteria::crASTM)) {
    fState.setCriterion(static_cast<criteria>(criterion));
  }
  const int language = ini.Integer(kSettingsSection, kLanguageKey, 0);
  if (language >= static_cast<int>(Language::English) &&
      language <= static_cast<int>(Language::Swedish)) {
    fState.setLanguage(static_cast<Language>(language));
  }
  fUpdates.AutoCheckUpdates = ini.Integer(kSettingsSection, kAutoCheckUpdatesKey, 0) != 0;
  fUpdates.AutoCheckUpdatesIgnoreVersion =
      ini.Text(kSettingsSection, kIgnoreVersionKey).value_or("");
  return problem;
}

void TConfiguration::WriteIniFileAtExit() {
  if (!fUnusable) WriteIniFile();
}

void TConfiguration::WriteIniFile() {
  const std::string& name = fLocations.getIniFileName();
  if (name.empty()) {
    throw FileWriteError(
        "Could not write the configuration file: no folder for it is known (neither "
        "XDG_CONFIG_HOME nor HOME names one)");
  }
  const std::filesystem::path file(name);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    throw FileWriteError("Could not create the folder \"" + file.parent_path().string() +
                         "\": " + ec.message());
  }

  std::string text;
  if (!IsMissing(file)) {
    try {
      text = ReadWholeFile(file);
    } catch (const std::runtime_error& e) {
      // Replacing a file we could not read would lose whatever else it holds.
      throw FileWriteError("Could not write \"" + name +
                           "\" without losing what it holds: " + e.what());
    }
  }
  IniDocument ini(text);

  ini.Set(kVersionSection, kMajorKey, std::to_string(fVersion.getVersionMajor()));
  ini.Set(kVersionSection, kMinorKey, std::to_string(fVersion.getVersionMinor()));
  // "Build" holds the release number, not the build number.
  ini.Set(kVersionSection, kBuildKey, std::to_string(fVersion.getVersionRelease()));
  ini.Set(kSettingsSection, kUnitsKey, std::to_string(static_cast<int>(fState.getUnits())));
  ini.Set(kSettingsSection, kCriterionKey, std::to_string(static_cast<int>(fState.getCriterion())));
  ini.Set(kSettingsSection, kLanguageKey, std::to_string(static_cast<int>(fState.getLanguage())));
  ini.Set(kSettingsSection, kAutoCheckUpdatesKey, fUpdates.AutoCheckUpdates ? "1" : "0");
  ini.Set(kSettingsSection, kIgnoreVersionKey, OneLine(fUpdates.AutoCheckUpdatesIgnoreVersion));

  WriteFileReplacing(file, ini.Contents());
}

}  // namespace orvik
