// Writing a file without ever damaging the one that was there: the new contents go to a
// temporary file in the same folder, which then replaces the target in one step.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace orvik {

// The file could not be written; the message names the file and the reason. An existing
// file of that name is left as it was.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces (or creates) `target` with `contents`. A symbolic link is followed, so the file
// it points to is replaced and the link stays. An existing file keeps its permissions.
void WriteFileReplacing(const std::filesystem::path& target, std::string_view contents);

// Reads a whole file; raises std::runtime_error naming the file and the reason.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace orvik
