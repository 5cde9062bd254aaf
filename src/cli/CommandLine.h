#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliRequest.h"

namespace torvane {

struct ParsedCommandLine {
  std::optional<CliRequest> request;  // none when the program ends at once
  int exitStatus = 0;                 // then: 0 after --help or --version, 2 after a usage error
};

// Reads the arguments that follow the program name. Help, the version and usage errors
// are written to out and err.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err);

}  // namespace torvane
