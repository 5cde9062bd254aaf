#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvane::testing {

struct CliRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the built torvane-cli in the directory, with standard input from the null device.
CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& directory);

// Runs it with its three standard streams on a new pseudo-terminal, on which `typed` has
// been typed; out receives everything the terminal showed.
CliRun runCliOnTerminal(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                        const std::string& typed);

}  // namespace torvane::testing
