// Per-user file locations on Linux: the XDG base-directory rules for the settings folder.
#include "file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace orvik {
namespace {

constexpr const char* kCompanyFolder = "Tavrenor";
constexpr const char* kProductFolder = "Orvik30";
constexpr const char* kIniFileName = "Orvik30.ini";

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// An absolute folder other than the root, without trailing separators; empty otherwise.
std::string UsableFolder(std::string_view path) {
  if (path.empty() || path.front() != '/') return {};
  if (std::filesystem::path(path).lexically_normal().relative_path().empty()) return {};
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

// The home folder recorded for the user's account, for a run without HOME.
std::string AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

std::string RoamingAppDataFolder(std::string_view xdgConfigHome, std::string_view home) {
  std::string folder = UsableFolder(xdgConfigHome);
  if (!folder.empty()) return folder;
  folder = UsableFolder(home);
  if (!folder.empty()) return folder + "/.config";
  return {};
}

TFileLocations::TFileLocations()
    : TFileLocations([] {
        std::string folder =
            RoamingAppDataFolder(Environment("XDG_CONFIG_HOME"), Environment("HOME"));
        if (folder.empty()) folder = RoamingAppDataFolder({}, AccountHome());
        return folder;
      }()) {}

TFileLocations::TFileLocations(std::string appDataPath) : fAppDataPath(std::move(appDataPath)) {
  // Without a folder there is no file: a name built from nothing would point into "/".
  if (!fAppDataPath.empty()) {
    fIniFileName = fAppDataPath + "/" + kCompanyFolder + "/" + kProductFolder + "/" + kIniFileName;
  }
}

}  // namespace orvik
