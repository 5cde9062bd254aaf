#pragma once

#include <optional>
#include <string_view>

namespace torvane {

// The cores that this process may keep busy at once: those of its affinity mask, and no more
// than its control group's CPU quota allows (a part of a core counts as a core); at least one.
// The number of cores of the machine is no guide under `taskset` or in a container.
unsigned usableCores();

// The cores that a CPU quota allows, rounded up: the text of a cgroup v2 `cpu.max`
// ("max 100000" or "200000 100000"); none when it sets no limit or cannot be read.
std::optional<unsigned> coresOfCpuMax(std::string_view cpuMax);
// The same of cgroup v1's `cpu.cfs_quota_us` and `cpu.cfs_period_us` (a quota of -1: no limit).
std::optional<unsigned> coresOfQuota(long long quota, long long period);

}  // namespace torvane
