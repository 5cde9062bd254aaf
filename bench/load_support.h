#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torvane::bench {

// A directory of generated modules, removed when the benchmark ends.
class ModuleDirectory {
 public:
  ModuleDirectory();
  ~ModuleDirectory();
  ModuleDirectory(const ModuleDirectory&) = delete;
  ModuleDirectory& operator=(const ModuleDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs the generation in a child process, so that its trees never count in this process's peak memory.
void generateApart(const std::function<void()>& generate);

std::uintmax_t totalSize(const std::vector<std::string>& files);

// The peak resident memory of the process beside the time, in MB and per byte of the modules read.
void reportPeakMemory(benchmark::State& state, std::uintmax_t moduleBytes);

}  // namespace torvane::bench
