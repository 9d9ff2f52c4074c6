// Dropping root in a forked child; its answer comes back through a pipe.
#include "support/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace orvik::testing {
namespace {

constexpr uid_t kNobody = 65534;

bool IsRoot() {
  return ::geteuid() == 0;
}

}  // namespace

uid_t OrdinaryUid() {
  return IsRoot() ? kNobody : ::geteuid();
}

gid_t OrdinaryGid() {
  return IsRoot() ? kNobody : ::getegid();
}

void GiveToOrdinaryUser(const std::filesystem::path& path) {
  if (IsRoot() && ::lchown(path.c_str(), OrdinaryUid(), OrdinaryGid()) != 0) {
    throw std::filesystem::filesystem_error("chown", path,
                                            std::error_code(errno, std::generic_category()));
  }
}

// When the tests are not root, `body` runs right here; under root a forked child gives up root and
// runs it, sends its answer through the pipe, and the parent reads that pipe to its end before
// reaping the child.
std::string AsOrdinaryUser(const std::function<std::string()>& body) {
  if (!IsRoot()) return body();
  int pipe[2];
  if (::pipe(pipe) != 0) return "child failed: no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "child failed: no fork";
  if (child == 0) {
    ::close(pipe[0]);
    std::string answer;
    // Groups and group id go first, because once setuid has dropped root the child may no longer
    // change them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      answer = "child failed: could not give up root";
    } else {
      try {
        answer = body();
      } catch (const std::exception& e) {
        answer = std::string("child failed: ") + e.what();
      }
    }
    const char* data = answer.data();
    size_t left = answer.size();
    // write may take fewer bytes than asked, so it loops; a failed write stops and the parent gets
    // what arrived.
    while (left > 0) {
      const ssize_t n = ::write(pipe[1], data, left);
      if (n <= 0) break;
      data += n;
      left -= static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string answer;
  char buffer[4096];
  // read returns 0 only once every write end is closed, which is why the parent shut its own copy
  // first; the child's copy closes at _exit.
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal gives a "child failed" text instead of any partial answer it had
  // sent.
  if (!WIFEXITED(status)) return "child failed: ended by a signal";
  return answer;
}

}  // namespace orvik::testing
