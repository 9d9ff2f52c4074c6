// Temporary folders for tests.
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvik::testing {

// mkdtemp replaces the trailing XXXXXX in place with a unique name and creates that folder, so
// `pattern` then holds the folder's real path.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvik-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

// Each call takes `ec`, so the destructor never throws; anything it cannot remove simply stays
// behind.
TempDir::~TempDir() {
  std::error_code ec;
  // Tests may make folders read-only; give the owner access back before removing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& contents) const {
  const std::filesystem::path file = path_ / name;
  // Missing parent folders are created first, so a name such as "sub/file.txt" works.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << contents;
  return file;
}

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode on both sides keeps line endings and bytes exactly as written.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace orvik::testing
