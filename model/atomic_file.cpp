// Safe file replacement with POSIX calls: mkstemp, write, fsync, rename.
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace orvik {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

[[noreturn]] void Fail(const std::filesystem::path& target, int error) {
  throw FileWriteError("Could not write \"" + target.string() + "\": " + Reason(error));
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void WriteFileReplacing(const std::filesystem::path& requested, std::string_view contents) {
  std::filesystem::path target = requested;
  std::error_code ec;
  if (std::filesystem::is_symlink(target, ec)) {
    const std::filesystem::path resolved = std::filesystem::canonical(target, ec);
    if (!ec) target = resolved;
  }
  if (std::filesystem::is_directory(target, ec)) Fail(requested, EISDIR);

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;

  std::string pattern = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(requested, errno);
  const auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(pattern.c_str());
    Fail(requested, error);
  };

  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (::fchmod(fd, exists ? (existing.st_mode & 07777) : NewFileMode()) != 0) abandon(errno);
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    Fail(requested, error);
  }
  if (::rename(pattern.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    Fail(requested, error);
  }
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    throw std::runtime_error("\"" + file.string() + "\" is a folder, not a file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("Could not open \"" + file.string() + "\": " + Reason(errno));
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw std::runtime_error("Could not read \"" + file.string() + "\"");
  return buffer.str();
}

}  // namespace orvik
