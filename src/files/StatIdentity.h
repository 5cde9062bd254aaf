#pragma once

#include <sys/stat.h>

#include <cstdint>

#include "files/FileIdentity.h"

namespace torvane::files {

// The identity of a file as its status gives it.
inline FileIdentity identityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
          static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

}  // namespace torvane::files
