#pragma once

#include <cstdint>

namespace torvane::files {

// What a file was when it was read, as the descriptor that read it gave it: a write that must
// replace exactly that file compares it with what the path holds then.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

}  // namespace torvane::files
