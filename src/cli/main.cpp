#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "cli/ControlShowingOutput.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalUserInterface.h"
#include "forms/platform/PlatformFormsApi.h"
#include "ui/NativePath.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "cli/ConsoleCodePageOutput.h"
#else
#include <unistd.h>
#endif

namespace {

// A sanitizer build takes everything apart, for the leak checker to see it all given back;
// the Forms library is always let go as it asks.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr auto kTeardown = torvane::ApiTeardown::Full;
#else
constexpr auto kTeardown = torvane::ApiTeardown::LeftToProcessEnd;
#endif

// Whether the standard stream with that descriptor (0, 1 or 2) is a terminal.
bool isTerminal(int descriptor) {
#ifdef _WIN32
  return _isatty(descriptor) != 0;
#else
  return isatty(descriptor) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  using namespace torvane;
#ifdef _WIN32
  // A console shows its own code page, not the ANSI one that the program's text is in.
  std::optional<ConsoleCodePageOutput> consoleOut, consoleErr;
  if (const UINT console = GetConsoleOutputCP(); console != 0 && console != GetACP()) {
    if (isTerminal(1)) consoleOut.emplace(std::cout, console);
    if (isTerminal(2)) consoleErr.emplace(std::cerr, console);
  }
#endif
  // On a terminal a module's escape sequences would recolour or retitle it; a pipe or a file
  // gets the bytes as they are.
  std::optional<ControlShowingOutput> shownOutput;
  if (isTerminal(1)) shownOutput.emplace(std::cout);
  const auto parsed = parseCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
  if (!parsed.request) return parsed.exitStatus;
  const auto& request = *parsed.request;

  std::string failure;
  auto api = createPlatformFormsApi(failure, kTeardown);
  if (!api) {
    std::cerr << "Error: " << failure << '\n';
    return ExitStatus::Trouble;
  }
  std::error_code error;
  const auto startDirectory = nativeText(std::filesystem::current_path(error));
  if (error) {
    std::cerr << "Error: Cannot read the current directory: " << error.message() << '\n';
    return ExitStatus::Trouble;
  }

  TerminalUserInterface ui(std::cout, std::cerr, std::cin,
                           {request.quiet, request.assumeYes, isTerminal(0), isTerminal(2)});
  int status = ExitStatus::Trouble;
  try {
    status = runRequest(request, *api, ui, startDirectory, std::cout);
  } catch (const std::exception& exception) {
    std::cerr << "Exception: " << exception.what() << '\n';
  }
  // The process ends here: its memory goes back to the system without the store's teardown.
  if (kTeardown == ApiTeardown::LeftToProcessEnd) static_cast<void>(api.release());
  return status;
}
