#include "forms/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace torvane::store {

namespace {

constexpr mode_t kNewFileMode = 0666;

// The file that a rename must replace: through symbolic links, so that a link stays a link.
std::filesystem::path targetOf(const std::string& path) {
  std::error_code error;
  auto target = std::filesystem::canonical(path, error);
  return error ? std::filesystem::path(path) : target;
}

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode for the new file: the original's, or what a new file would get.
mode_t modeFor(const std::filesystem::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

// A file that exists and that this user may not write must stay as it is, though a rename could replace it.
// A file without any write permission is read-only for root too, as a read-only file is on Windows.
bool mayReplace(const std::filesystem::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return true;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

void syncDirectory(const std::filesystem::path& directory) {
  int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view content) {
  if (path.empty()) return false;
  const std::filesystem::path target = targetOf(path);
  if (!mayReplace(target)) return false;
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  // A hidden name beside the file; mkstemp fills in the X's.
  std::string temporary(".");
  temporary.append(target.filename().string()).append(".XXXXXX");
  std::string pattern = (directory / temporary).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return false;
  bool written =
      writeAll(descriptor, content) && ::fchmod(descriptor, modeFor(target)) == 0 && ::fsync(descriptor) == 0;
  bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(name.data(), target.c_str()) != 0) {
    ::unlink(name.data());
    return false;
  }
  syncDirectory(directory);
  return true;
}

}  // namespace torvane::store
