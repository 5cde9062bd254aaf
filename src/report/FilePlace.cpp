#include "report/FilePlace.h"

#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace torvane {

namespace {

// Where a file that does not exist yet would be made: its directory with every link resolved,
// then its name. A name that is no name of its own ("..") and a directory that cannot be resolved
// leave the whole path to be resolved as far as it exists.
std::filesystem::path placeOfNew(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path.lexically_normal();
  const std::filesystem::path name = absolute.filename();
  if (!name.empty() && name != "." && name != "..") {
    const std::filesystem::path directory = std::filesystem::canonical(absolute.parent_path(), error);
    if (!error) return directory / name;
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : resolved;
}

#ifndef _WIN32
std::string existingKey(std::uint64_t device, std::uint64_t inode) {
  return "file " + std::to_string(device) + ":" + std::to_string(inode);
}
#endif

}  // namespace

#ifndef _WIN32
FilePlace::FilePlace(const std::filesystem::path& path, std::uint64_t device, std::uint64_t inode)
    : path_(path), exists_(true), key_(existingKey(device, inode)) {}
#endif

FilePlace::FilePlace(const std::filesystem::path& path) : path_(path) {
#ifndef _WIN32
  struct stat status {};
  exists_ = ::stat(path.c_str(), &status) == 0;
  if (exists_) {
    key_ = existingKey(status.st_dev, status.st_ino);
    return;
  }
#else
  std::error_code error;
  exists_ = std::filesystem::exists(path, error) && !error;
  if (exists_) {
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    key_ = "file " + (error ? path.lexically_normal() : resolved).string();
    return;
  }
#endif
  key_ = "new " + placeOfNew(path).string();
}

bool FilePlace::sameFileAs(const FilePlace& other) const {
#ifdef _WIN32
  if (exists_ && other.exists_) {
    std::error_code error;
    return std::filesystem::equivalent(path_, other.path_, error) && !error;
  }
#endif
  return key_ == other.key_;
}

}  // namespace torvane
