// The configuration file: the user's settings kept from one run to the next (units of
// measurement, rating criterion, user-interface language, the update-check settings) and
// the version of the program that last wrote it.
#pragma once

#include <optional>
#include <string>

#include "model/orvik_state.h"
#include "settings/file_locations.h"
#include "settings/version.h"

namespace orvik {

// The two update-check settings, held for the whole run.
struct UpdateSettings {
  bool AutoCheckUpdates = false;
  // The version text the user asked not to be told about again.
  std::string AutoCheckUpdatesIgnoreVersion;
};

// Reads the settings into the program-wide objects at start-up and writes them back at the
// end. Holds no data of its own; the objects passed in must outlive it.
class TConfiguration {
 public:
  TConfiguration(IOrvikState& state, IVersion& version, UpdateSettings& updates,
                 const TFileLocations& locations);

  // Creates the file first when it is missing, then reads every setting. A missing key or
  // a value that is no decimal number gives the key's default. Units and language codes out
  // of range, and a criterion other than 0 or 1, leave the value held.
  // Returns the problem, as one message for the user, when the file cannot serve: it could
  // not be made (nothing is read), it cannot be read (a folder, a FIFO, a symbolic-link
  // loop, a file over the size limit: it counts as one without keys) or it could not be
  // replaced at the end (a read-only file). The run then goes on with the settings it has,
  // and WriteIniFileAtExit leaves the file alone.
  std::optional<std::string> ReadIniFile();
  // Writes every setting from the values held, keeping the rest of the file. Creates
  // missing folders. Raises FileWriteError when the file cannot be written, when it exists
  // but cannot be read (it is then left alone), or when no folder for it is known; the
  // file is never left half-written.
  void WriteIniFile();
  // At the end of the run: WriteIniFile, unless ReadIniFile found the file unusable (it
  // said so then, and says it only once).
  void WriteIniFileAtExit();

 private:
  IOrvikState& fState;
  IVersion& fVersion;
  UpdateSettings& fUpdates;
  const TFileLocations& fLocations;
  bool fUnusable = false;  // ReadIniFile found a problem
};

}  // namespace orvik
