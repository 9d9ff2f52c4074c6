// Writing a file without ever damaging the one that was there: the new contents go to a
// temporary file in the same folder, which then replaces the target in one step. Reading a
// whole file, with limits that keep a wrong file from hanging or flooding the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvik {

// The largest file ReadWholeFile reads. Job and settings files are a few kilobytes.
inline constexpr std::uintmax_t kFileSizeLimit = 16 * 1024 * 1024;

// The file could not be written; the message names the file and the reason. An existing
// file of that name is left as it was.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file could not be read; the message names the file and the reason.
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the new contents wait until they replace the target: a file without a name where
// the file system offers one (falling back to a hidden name where it does not), or always
// a hidden name.
enum class StagingFile { Unnamed, HiddenName };

// Replaces (or creates) `target` with `contents`. A symbolic link is followed, so the file
// it points to is replaced and the link stays; a link to nothing that exists is refused. An
// existing file keeps its permissions, and its owner and group as far as the user may set
// them; other hard links to it keep the old contents. Refuses a file the user may not
// write, or that no one may write, and anything that is not a regular file.
void WriteFileReplacing(const std::filesystem::path& target, std::string_view contents,
                        StagingFile staging = StagingFile::Unnamed);

// Raises the FileWriteError that WriteFileReplacing would raise for `target` before writing
// anything: what it refuses is known without trying.
void CheckReplaceable(const std::filesystem::path& target);

// Reads a whole regular file of at most kFileSizeLimit bytes; raises FileReadError naming
// the file and the reason. Anything else (a folder, a FIFO, a device) is refused before it
// is opened for reading.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace orvik
