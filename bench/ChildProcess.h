#pragma once
// Runs a piece of a benchmark in a fresh child process, so that what it measures (peak memory,
// start-up) starts from nothing: the child writes its answer to a pipe and ends without tearing
// anything down; the parent reads the answer and the child's peak resident memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace bench {

struct ChildResult {
  bool ok = false;
  std::string answer;  // what the child wrote
  long peakKiB = 0;    // the child's peak resident set
};

// Runs body in a child; body writes its answer with the given writer and answers true on success.
inline ChildResult runChild(const std::function<bool(const std::function<void(const std::string&)>&)>& body) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    close(fds[0]);
    const auto write = [fd = fds[1]](const std::string& s) {
      for (std::size_t done = 0; done < s.size();) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
      }
    };
    const bool ok = body(write);
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.answer.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  result.peakKiB = usage.ru_maxrss;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

}  // namespace bench
