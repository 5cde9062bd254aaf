/*
 * Works out how many cores the process can use, as the smaller of its CPU affinity count and its
 * control group quota. On Linux, the group paths are read first, then the quota files of each
 * group and its ancestors, and the lowest limit found wins. A file that is missing or unreadable
 * gives an empty line, which parses to no limit rather than to an error. Other platforms use the
 * hardware count alone.
 */
#include "operation/UsableCores.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace torvane {

namespace {

// Reads the leading number and ignores what follows it. Empty text or a word such as "max" gives
// nothing, which callers take as no limit.
std::optional<long long> numberIn(std::string_view text) {
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return number;
}

#ifdef __linux__

std::string firstLineOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The process's control group in each hierarchy, from /proc/self/cgroup: "0::/path" for the
// unified one, "N:cpu,cpuacct:/path" for the v1 hierarchy that holds the cpu controller.
struct ControlGroups {
  std::optional<std::string> unified;
  std::optional<std::string> cpu;
};

ControlGroups controlGroups() {
  ControlGroups groups;
  std::ifstream in("/proc/self/cgroup");
  for (std::string line; std::getline(in, line);) {
    const auto first = line.find(':');
    // Only the first two colons split the line, so a path may itself contain colons.
    // "4:cpu,cpuacct:/a" gives the controllers "cpu,cpuacct" and the path "/a".
    const auto second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (line.compare(0, first, "0") == 0 && controllers.empty()) groups.unified = path;
    std::stringstream names(controllers);
    for (std::string name; std::getline(names, name, ',');)
      if (name == "cpu") groups.cpu = path;
  }
  return groups;
}

// The tightest quota of the group and the groups above it, as far as they are mounted: a
// container sees its own group as the root of the mount.
template <typename Quota>
std::optional<unsigned> tightestQuota(const std::filesystem::path& mount, const std::string& group,
                                      Quota quotaIn) {
  std::optional<unsigned> tightest;
  // The leading slash has to go, because joining an absolute path to the mount would discard the
  // mount. "/a/b" is then tried as "a/b", "a" and finally the empty path, which is the mount
  // itself and ends the loop.
  std::filesystem::path relative = std::filesystem::path(group).relative_path();
  for (;;) {
    if (const auto cores = quotaIn(mount / relative); cores && (!tightest || *cores < *tightest))
      tightest = cores;
    if (relative.empty()) break;
    relative = relative.parent_path();
  }
  return tightest;
}

std::optional<unsigned> quotaCores() {
  const ControlGroups groups = controlGroups();
  std::optional<unsigned> cores;
  // Both hierarchies may be present at once, so a later limit replaces an earlier one only when it
  // is lower.
  const auto tighten = [&](std::optional<unsigned> found) {
    if (found && (!cores || *found < *cores)) cores = found;
  };
  if (groups.unified)
    tighten(tightestQuota("/sys/fs/cgroup", *groups.unified, [](const std::filesystem::path& directory) {
      return coresOfCpuMax(firstLineOf(directory / "cpu.max"));
    }));
  if (groups.cpu)
    for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"})
      tighten(tightestQuota(mount, *groups.cpu, [](const std::filesystem::path& directory) {
        const auto quota = numberIn(firstLineOf(directory / "cpu.cfs_quota_us"));
        const auto period = numberIn(firstLineOf(directory / "cpu.cfs_period_us"));
        return quota && period ? coresOfQuota(*quota, *period) : std::nullopt;
      }));
  return cores;
}

unsigned affinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The call can fail when the kernel's mask is larger than cpu_set_t; the hardware count then
  // stands in.
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return std::thread::hardware_concurrency();
  return static_cast<unsigned>(CPU_COUNT(&set));
}

#endif

}  // namespace

std::optional<unsigned> coresOfQuota(long long quota, long long period) {
  if (quota <= 0 || period <= 0) return std::nullopt;
  // Rounds up: 150000 over 100000 gives 249999 / 100000, so 2 cores.
  return static_cast<unsigned>(std::max<long long>(1, (quota + period - 1) / period));
}

std::optional<unsigned> coresOfCpuMax(std::string_view cpuMax) {
  const auto blank = cpuMax.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const auto quota = numberIn(cpuMax.substr(0, blank));
  const auto period = numberIn(cpuMax.substr(blank + 1));
  return quota && period ? coresOfQuota(*quota, *period) : std::nullopt;
}

unsigned usableCores() {
#ifdef __linux__
  unsigned cores = affinityCores();
  if (const auto quota = quotaCores()) cores = std::min(cores, *quota);
#else
  unsigned cores = std::thread::hardware_concurrency();
#endif
  // hardware_concurrency may return 0 when the count is unknown, and callers divide work by this
  // result.
  return std::max(1U, cores);
}

}  // namespace torvane
