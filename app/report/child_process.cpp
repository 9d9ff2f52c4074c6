// Work in a child process: fork, a pipe for the child's message, and its exit status.
#include "app/report/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "model/atomic_file.h"

namespace orvik {
namespace {

// The child's exit statuses.
constexpr int kDone = 0;
constexpr int kFailed = 1;       // the message says why
constexpr int kOutOfMemory = 2;  // memory ran out, caught or not

// Where an exception ends the child without being caught (one raised inside code that
// cannot pass it on): the child ends at once, telling memory that ran out from the rest.
[[noreturn]] void EndChild() {
  int status = kFailed;
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      status = kOutOfMemory;
    } catch (...) {
    }
  }
  ::_exit(status);
}

void WriteAll(int fd, const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t n = ::write(fd, text, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Runs in the child; never returns. Exit, not return: the parent's buffers, handlers at
// exit and static objects are the parent's alone.
[[noreturn]] void RunChild(const std::function<void()>& work, int messageFd) {
  std::set_terminate(EndChild);
  // A child that crashes is reported by the parent; it leaves no core file behind.
  const struct rlimit noCore {};
  ::setrlimit(RLIMIT_CORE, &noCore);
  int status = kDone;
  try {
    work();
  } catch (const std::bad_alloc&) {
    status = kOutOfMemory;
  } catch (const std::exception& e) {
    WriteAll(messageFd, e.what());
    status = kFailed;
  }
  ::_exit(status);
}

}  // namespace

void RunInChildProcess(const std::function<void()>& work, const std::string& what) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw FileWriteError(what + " could not be started: " + std::strerror(errno));
  }
  // What waits in the parent's output buffers is written once, by the parent.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    if (error == ENOMEM) throw std::bad_alloc();
    throw FileWriteError(what + " could not be started: " + std::strerror(error));
  }
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(work, fds[1]);
  }
  ::close(fds[1]);
  std::string message;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    message.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw FileWriteError(what + " was lost: " + std::strerror(errno));
  }
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case kDone:
        return;
      case kOutOfMemory:
        throw std::bad_alloc();
      default:
        throw FileWriteError(message.empty() ? what + " failed" : message);
    }
  }
  throw FileWriteError(what + " failed: " +
                       (WIFSIGNALED(status) ? std::string(strsignal(WTERMSIG(status)))
                                            : std::string("it ended unexpectedly")));
}

}  // namespace orvik
