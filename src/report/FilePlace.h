#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ui/NativePath.h"

namespace torvane {

// One file however a path spells it (relative or absolute, through "..", a link to a directory or
// to the file): an existing file by its device and inode, so also a hard link to it; one that does
// not exist yet by its directory with every link resolved and its name. On Windows an existing
// file's key is its resolved path, and only sameFileAs also knows a hard link.
class FilePlace {
 public:
  explicit FilePlace(const std::filesystem::path& path);
  // A path as the program's strings hold it (ANSI code page on Windows).
  explicit FilePlace(const std::string& path) : FilePlace(nativePath(path)) {}
#ifndef _WIN32
  // An existing file whose status was read already.
  FilePlace(const std::filesystem::path& path, std::uint64_t device, std::uint64_t inode);
#endif

  bool sameFileAs(const FilePlace& other) const;
  // Equal for two places exactly when they are the same file, for looking up many at once.
  const std::string& key() const { return key_; }

 private:
  std::filesystem::path path_;
  bool exists_ = false;
  std::string key_;
};

}  // namespace torvane
