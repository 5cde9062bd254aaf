/*
 * Runs the command-line program in a child process and collects its exit status and output for the
 * tests. Both ways of running fork, attach the child's standard streams and then replace the child
 * by the program. The plain run sends output to temporary files and reads them after the child has
 * ended; the terminal run reads first and waits afterwards. A failed set-up step that is checked
 * in the child shows up as status 126 or 127.
 */
#include "CliProcess.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "support/TempDir.h"

namespace torvane::testing {

namespace {

// The pointers refer into the given strings, which must outlive the result unchanged. The closing
// null is what execv needs to find the end.
std::vector<char*> argvOf(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

// In the child: never returns.
[[noreturn]] void execCli(std::vector<std::string> arguments, const std::filesystem::path& directory) {
  arguments.insert(arguments.begin(), TORVANE_CLI_PATH);
  auto argv = argvOf(arguments);
  if (chdir(directory.c_str()) == 0) execv(argv[0], argv.data());
  // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers that the fork copied
  // from the test process.
  _exit(127);
}

int exitStatusOf(pid_t child) {
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void redirect(const char* path, int flags, int descriptor) {
  const int opened = open(path, flags, 0644);
  if (opened < 0 || dup2(opened, descriptor) < 0) _exit(126);
  close(opened);
}

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& directory) {
  TempDir streams;
  const auto outPath = streams.file("stdout");
  const auto errPath = streams.file("stderr");
  const pid_t child = fork();
  if (child == 0) {
    redirect("/dev/null", O_RDONLY, 0);
    redirect(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 1);
    redirect(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 2);
    execCli(arguments, directory);
  }
  CliRun run;
  run.status = child < 0 ? -1 : exitStatusOf(child);
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

CliRun runCliOnTerminal(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                        const std::string& typed) {
  int master = -1;
  int terminal = -1;
  CliRun run;
  if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    close(master);
    // Must precede TIOCSCTTY: only a session leader without a controlling terminal can acquire
    // one.
    setsid();
    if (ioctl(terminal, TIOCSCTTY, 0) < 0) _exit(126);
    for (int descriptor = 0; descriptor < 3; ++descriptor) dup2(terminal, descriptor);
    close(terminal);
    execCli(arguments, directory);
  }
  // While the parent held this end open, the read loop below would not end when the child exits.
  close(terminal);
  if (!typed.empty() && write(master, typed.data(), typed.size()) < 0) run.err = "could not type";
  char buffer[4096];
  // Draining before the wait keeps the child from blocking on a full terminal buffer. The loop
  // ends on end of file or on an error, which is how Linux reports that the other end has closed.
  for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(got));
  close(master);
  run.status = child < 0 ? -1 : exitStatusOf(child);
  return run;
}

}  // namespace torvane::testing
