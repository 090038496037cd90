/*
 * Sends the child's answer through a pipe that the parent drains before it collects the exit
 * status.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kx::test {

std::string answerOfChild(const std::function<std::string()>& work) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe (the child failed)";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string said = work();
    const bool told = write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    // Skips the exit handlers and static destructors inherited from the parent.
    _exit(told ? 0 : 1);
  }
  // While this copy stays open, read would never see the end.
  close(ends[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(n));
  close(ends[0]);
  int status = 0;
  // Without the first test, waitpid(-1) would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    said += " (the child failed)";
  return said;
}

}  // namespace kx::test
