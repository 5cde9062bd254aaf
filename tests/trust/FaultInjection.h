#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace torvane::testing {

// While it lives, no file of this process may grow beyond that many bytes: a write past
// the limit fails as it would on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

// Makes a file or directory impossible to change while it lives, for root too: the
// immutable flag as root, the permission bits otherwise. `honest()` tells whether that held.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path);
  ~ReadOnlyPath();
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool honest() const { return honest_; }
  // Why the path could not be made read-only, for a skipped test.
  static constexpr const char* kWhyNot = "cannot make a path read-only for this user on this filesystem";

 private:
  std::filesystem::path path_;
  bool immutable_ = false;
  bool honest_ = false;
  std::filesystem::perms previousPerms_{};
};

}  // namespace torvane::testing
