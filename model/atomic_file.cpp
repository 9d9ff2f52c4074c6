// Safe file replacement with POSIX calls. The new contents are written to a file without a
// name (O_TMPFILE), which only gets a name once it is complete: a save that is killed
// part-way leaves nothing behind. Where the file system has no unnamed files, a short
// hidden name is used instead. Either way the finished file is renamed over the target, and
// hidden files that killed saves of the same target left are removed by the next save.
#include "atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace orvik {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
  return std::strerror(error);
}

std::string Quoted(const fs::path& file) {
  return "\"" + file.string() + "\"";
}

[[noreturn]] void Fail(const fs::path& target, const std::string& reason) {
  throw FileWriteError("Could not write " + Quoted(target) + ": " + reason);
}

[[noreturn]] void Fail(const fs::path& target, int error) {
  Fail(target, Reason(error));
}

// No new file could be made in the folder.
[[noreturn]] void FailMaking(const fs::path& target, const fs::path& folder, int error) {
  if (error == EACCES || error == EPERM || error == EROFS) {
    Fail(target, "the folder " + Quoted(folder) + " does not let new files be made in it (" +
                     Reason(error) + ")");
  }
  Fail(target, error);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now and reports the error close gives (0 when none).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// ---- hidden temporary names ----------------------------------------------------------

// Every hidden temporary file of one target starts with the same short prefix, whatever
// the length of the target's name: a hash of the name, so that a later save of that target
// finds (and only it finds) what killed saves left.
std::string HiddenPrefix(const std::string& targetName) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : targetName) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char text[40];
  std::snprintf(text, sizeof text, ".orvik-%016llx-", static_cast<unsigned long long>(hash));
  return text;
}

std::string RandomSuffix() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[8] = {};
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Without random bytes, the time and the process still make clashes unlikely; a name
    // that exists is retried anyway.
    const auto seed = static_cast<std::uint64_t>(::time(nullptr)) ^
                      (static_cast<std::uint64_t>(::getpid()) << 20) ^
                      reinterpret_cast<std::uintptr_t>(&bytes);
    std::memcpy(bytes, &seed, sizeof bytes);
  }
  std::string suffix;
  for (const unsigned char b : bytes) suffix += kChars[b % (sizeof kChars - 1)];
  return suffix;
}

// Removes the hidden temporary files of the target that no running save holds: a save
// holds a lock on its file from before the file has a name until it has replaced the
// target. Whatever fails here is left for a later save.
void RemoveStaleTemporaries(int dirFd, const std::string& prefix) {
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const Descriptor fd(
        ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// ---- the save ----------------------------------------------------------------------

// What the file being replaced has and the new one keeps.
struct Existing {
  bool exists = false;
  struct stat st {};
};

class Replacement {
 public:
  Replacement(const fs::path& requested, const fs::path& target, int dirFd, const Existing& old)
      : requested_(requested),
        folder_(target.parent_path().empty() ? fs::path(".") : target.parent_path()),
        name_(target.filename().string()),
        prefix_(HiddenPrefix(name_)),
        dirFd_(dirFd),
        old_(old) {}

  void Run(std::string_view contents, StagingFile staging) {
    RemoveStaleTemporaries(dirFd_, prefix_);
    if (staging == StagingFile::Unnamed && WriteUnnamed(contents)) return;
    WriteHidden(contents);
  }

 private:
  // False when the file system has no unnamed files (or cannot give one a name), so that
  // a hidden name is tried instead.
  bool WriteUnnamed(std::string_view contents) {
    Descriptor fd(::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fd.ok()) {
      if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT) {
        return false;
      }
      FailCreating(errno);
    }
    ::flock(fd.get(), LOCK_EX);
    Fill(fd, contents);
    std::string hidden;
    for (int attempt = 0;; ++attempt) {
      hidden = prefix_ + RandomSuffix();
      const int error = Link(fd.get(), hidden);
      if (error == 0) break;
      if (error == EEXIST && attempt < 100) continue;
      if (error == EACCES || error == EPERM || error == EROFS || error == ENOSPC ||
          error == EDQUOT) {
        FailCreating(error);
      }
      return false;
    }
    Finish(fd, hidden);
    return true;
  }

  // Gives the unnamed file a name: through /proc, or where that is missing, directly (which
  // needs a privilege).
  int Link(int fd, const std::string& name) const {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, procPath.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return 0;
    }
    const int error = errno;
    if (error != ENOENT) return error;
    return ::linkat(fd, "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  }

  void WriteHidden(std::string_view contents) {
    for (int attempt = 0;; ++attempt) {
      const std::string hidden = prefix_ + RandomSuffix();
      Descriptor fd(::openat(dirFd_, hidden.c_str(),
                             O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!fd.ok()) {
        if (errno == EEXIST && attempt < 100) continue;
        FailCreating(errno);
      }
      ::flock(fd.get(), LOCK_EX);
      // Another save's clean-up may have taken the name before the lock was held.
      struct stat mine {};
      struct stat named {};
      if (::fstat(fd.get(), &mine) != 0 ||
          ::fstatat(dirFd_, hidden.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
          mine.st_ino != named.st_ino || mine.st_dev != named.st_dev) {
        if (attempt < 100) continue;
        Fail(requested_, EAGAIN);
      }
      try {
        Fill(fd, contents);
      } catch (const FileWriteError&) {
        ::unlinkat(dirFd_, hidden.c_str(), 0);
        throw;
      }
      Finish(fd, hidden);
      return;
    }
  }

  // Contents, owner, group and mode; then onto the disk.
  void Fill(const Descriptor& fd, std::string_view contents) const {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
      const ssize_t n = ::write(fd.get(), data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(requested_, errno);
      }
      data += n;
      left -= static_cast<size_t>(n);
    }
    if (old_.exists) {
      // As editors do: the owner and the group stay where the user may keep them (an
      // ordinary user may keep a group he belongs to, root both). What cannot be kept is
      // no reason to fail: the file then belongs to the user who saved it.
      if (::fchown(fd.get(), old_.st.st_uid, old_.st.st_gid) != 0) {
        ::fchown(fd.get(), static_cast<uid_t>(-1), old_.st.st_gid);
      }
    }
    // After the owner: changing it clears the set-user and set-group bits.
    if (::fchmod(fd.get(), old_.exists ? (old_.st.st_mode & 07777) : NewFileMode()) != 0) {
      Fail(requested_, errno);
    }
    if (::fsync(fd.get()) != 0) Fail(requested_, errno);
  }

  // The named, complete file takes the target's place; the lock ends with the descriptor.
  void Finish(Descriptor& fd, const std::string& hidden) const {
    if (::renameat(dirFd_, hidden.c_str(), dirFd_, name_.c_str()) != 0) {
      const int error = errno;
      ::unlinkat(dirFd_, hidden.c_str(), 0);
      Fail(requested_, error);
    }
    fd.Close();
  }

  [[noreturn]] void FailCreating(int error) const { FailMaking(requested_, folder_, error); }

  const fs::path& requested_;
  const fs::path folder_;
  const std::string name_;
  const std::string prefix_;
  const int dirFd_;
  const Existing& old_;
};

}  // namespace

namespace {

// The file that replacing `requested` writes, once the checks that need no writing have
// passed: the end of its symbolic links, and what is there now.
fs::path CheckedTarget(const fs::path& requested, Existing& old) {
  fs::path target = requested;
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::canonical(target, ec);
    // A link that points nowhere is refused rather than followed or replaced: the file it
    // names would appear somewhere else than the one the user named, or the link be lost.
    if (ec == std::errc::no_such_file_or_directory) {
      fs::path end = target;
      std::error_code ignored;
      for (int hop = 0; hop < 40 && fs::is_symlink(end, ignored); ++hop) {
        const fs::path next = fs::read_symlink(end, ignored);
        end = next.is_absolute() ? next : end.parent_path() / next;
      }
      Fail(requested, "it is a symbolic link to " + Quoted(end) + ", which does not exist");
    }
    if (ec) Fail(requested, ec.value());
    target = resolved;
  }
  if (target.filename().empty()) Fail(requested, EISDIR);

  if (::stat(target.c_str(), &old.st) == 0) {
    old.exists = true;
    if (S_ISDIR(old.st.st_mode)) Fail(requested, EISDIR);
    if (!S_ISREG(old.st.st_mode)) Fail(requested, "it is not a regular file");
    // A file that no one may write was made read-only on purpose; root, whom permissions
    // do not stop, respects that too.
    if ((old.st.st_mode & 0222) == 0) Fail(requested, "the file is read-only");
    // The target's own permission counts, although replacing it only needs the folder's.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(requested, errno);
  } else if (errno != ENOENT) {
    Fail(requested, errno);
  }
  // The new contents are made beside the target before they replace it.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    FailMaking(requested, folder, errno);
  }
  return target;
}

}  // namespace

void CheckReplaceable(const fs::path& target) {
  Existing old;
  CheckedTarget(target, old);
}

void WriteFileReplacing(const fs::path& requested, std::string_view contents, StagingFile staging) {
  Existing old;
  const fs::path target = CheckedTarget(requested, old);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const Descriptor dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok()) Fail(requested, errno);
  Replacement(requested, target, dir.get(), old).Run(contents, staging);
}

std::string ReadWholeFile(const fs::path& file) {
  const auto fail = [&](const std::string& reason) {
    throw FileReadError("Could not read " + Quoted(file) + ": " + reason);
  };
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) fail(Reason(errno));
  if (S_ISDIR(st.st_mode)) throw FileReadError(Quoted(file) + " is a folder, not a file");
  // Checked before opening: opening a FIFO waits for a writer, and a device may never end.
  if (!S_ISREG(st.st_mode)) fail("it is not a regular file");
  const auto tooLarge = [&](std::uintmax_t size) {
    fail("it is larger than 16 MiB (" + std::to_string(size) + " bytes)");
  };
  static_assert(kFileSizeLimit == 16 * 1024 * 1024, "the message names the limit");
  if (static_cast<std::uintmax_t>(st.st_size) > kFileSizeLimit) tooLarge(st.st_size);

  // The name may have changed hands since: what is opened is checked again, and never
  // waited for.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) fail(Reason(errno));
  if (::fstat(fd.get(), &st) != 0) fail(Reason(errno));
  if (!S_ISREG(st.st_mode)) fail("it is not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > kFileSizeLimit) tooLarge(st.st_size);

  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t have = 0;
  for (;;) {
    // A file that grows while it is read is read up to one byte past the limit.
    if (have == bytes.size()) {
      if (bytes.size() > kFileSizeLimit) tooLarge(bytes.size());
      bytes.resize(std::min<size_t>(kFileSizeLimit + 1, bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(Reason(errno));
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace orvik
