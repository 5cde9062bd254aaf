#include "forms/store/ModuleFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "forms/FormsApi.h"
#include "forms/store/StatIdentity.h"

namespace torvane::store {

ModuleLock::~ModuleLock() { ::close(descriptor_); }

namespace {

constexpr int kOpenFailed = 1;
// A path whose file is replaced between its open and its lock is opened again, a few times.
constexpr int kLockAttempts = 3;

// A regular file's descriptor, in blocking mode again; -1 for anything else, without waiting
// for a pipe's other end.
int openPlainFile(const std::string& path, struct stat& status) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
      ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// The path with every link resolved, when it still names the file opened.
std::optional<std::string> resolvedPathOf(const std::string& path, const struct stat& opened) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  struct stat named {};
  if (!resolved || ::stat(resolved.get(), &named) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino)
    return std::nullopt;
  return std::string(resolved.get());
}

}  // namespace

ModuleFile::~ModuleFile() { close(); }

void ModuleFile::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  locked_ = false;
}

int ModuleFile::open(const std::string& path, FileAccess access) {
  close();
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    struct stat opened {};
    descriptor_ = openPlainFile(path, opened);
    if (descriptor_ < 0) return kOpenFailed;
    // Never waits: a module that another run holds is reported, and the walk goes on.
    if (access == FileAccess::Change && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      close();
      return held ? LoadStatus::InUseByAnotherRun : kOpenFailed;
    }
    // After the lock: another run's save may have put a new file at the path meanwhile.
    if (auto resolved = resolvedPathOf(path, opened)) {
      origin_ = {std::move(*resolved), identityOf(opened), nullptr};
      locked_ = access == FileAccess::Change;
      return LoadStatus::Loaded;
    }
    close();
  }
  return kOpenFailed;
}

std::optional<std::size_t> ModuleFile::read(char* buffer, std::size_t capacity) const {
  std::size_t length = 0;
  while (length < capacity) {
    const ssize_t got = ::pread(descriptor_, buffer + length, capacity - length, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  return length;
}

FileOrigin ModuleFile::takeOrigin() {
  // The lock owns the descriptor from now on; without one, it is closed.
  if (locked_) origin_.lock = std::make_shared<ModuleLock>(std::exchange(descriptor_, -1));
  close();
  return std::move(origin_);
}

}  // namespace torvane::store
