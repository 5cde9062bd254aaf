/*
 * Gives the load benchmarks a temporary directory, a forked generation step and memory counters.
 * Modules have to be generated through the fork before the measured work, because the peak read at
 * the end covers the whole life of the process.
 */
#include "load_support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <system_error>

namespace torvane::bench {

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr double kBytesPerReportedKilobyte = 1024.0;  // ru_maxrss is in kilobytes on Linux

}  // namespace

ModuleDirectory::ModuleDirectory()
    : path_(std::filesystem::temp_directory_path() /
            ("torvane-load-" + std::to_string(std::random_device{}()))) {
  std::filesystem::create_directories(path_);
}

ModuleDirectory::~ModuleDirectory() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void generateApart(const std::function<void()>& generate) {
  pid_t child = ::fork();
  if (child == 0) {
    // The child leaves through _exit, so it never runs on into the benchmark or the parent's exit
    // handlers.
    generate();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal fails the first test, a non-zero exit code the second.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("module generation failed");
}

std::uintmax_t totalSize(const std::vector<std::string>& files) {
  std::uintmax_t bytes = 0;
  for (const auto& file : files) bytes += std::filesystem::file_size(file);
  return bytes;
}

void reportPeakMemory(benchmark::State& state, std::uintmax_t moduleBytes) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // For example, 204800 reported kilobytes are 200 MB, and over 100 MB of modules that gives 2.0
  // per byte.
  const double peak = static_cast<double>(usage.ru_maxrss) * kBytesPerReportedKilobyte;
  state.counters["modules_MB"] = static_cast<double>(moduleBytes) / kBytesPerMegabyte;
  state.counters["peak_rss_MB"] = peak / kBytesPerMegabyte;
  state.counters["peak_rss_per_module_byte"] = peak / static_cast<double>(moduleBytes);
}

}  // namespace torvane::bench
