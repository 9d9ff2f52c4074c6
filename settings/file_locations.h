// Where the program's per-user files lie: the folder that plays the part of the roaming
// application-data folder, and the configuration file below it.
#pragma once

#include <string>
#include <string_view>

namespace orvik {

// The per-user settings folder for the given environment values: `xdgConfigHome` when it
// is an absolute path, else `home` + "/.config" when `home` is absolute. Unset and empty
// values are alike. A value naming the root folder is passed over, so that nothing is ever
// written into "/"; the result is empty when neither value names a usable folder. Trailing
// "/" are dropped.
std::string RoamingAppDataFolder(std::string_view xdgConfigHome, std::string_view home);

class TFileLocations {
 public:
  // Reads the environment once: XDG_CONFIG_HOME, then HOME, then the home folder of the
  // user's account. When none gives a folder, both names stay empty.
  TFileLocations();
  // The names below a given application-data folder (empty: no folder is known).
  explicit TFileLocations(std::string appDataPath);

  // The configuration file, "<folder>/Tavrenor/Orvik30/Orvik30.ini"; empty when no folder
  // is known. The folders below the application-data folder are not created here.
  const std::string& getIniFileName() const { return fIniFileName; }
  const std::string& getAppDataPath() const { return fAppDataPath; }

 private:
  std::string fAppDataPath;
  std::string fIniFileName;
};

}  // namespace orvik
