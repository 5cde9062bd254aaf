#include "forms/store/file/ModuleFile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/PlainFile.h"
#include "files/StatIdentity.h"

namespace torvane::store {

ModuleLock::~ModuleLock() { ::close(descriptor_); }

namespace {

// A path whose file is replaced between its open and its lock is opened again, a few times.
constexpr int kLockAttempts = 3;

// Why the path did not open: what it names.
Status openFailure(const std::string& path) {
  std::error_code error;
  const auto found = std::filesystem::status(path, error);
  if (!std::filesystem::exists(found)) return Status::failed("no such file");
  if (std::filesystem::is_directory(found)) return Status::failed("it is a directory");
  if (!std::filesystem::is_regular_file(found)) return Status::failed("it is not a regular file");
  return Status::failed("it cannot be opened");
}

// The path with every link resolved; nothing when it names no file.
std::optional<std::string> withLinksResolved(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

// The path with every link resolved, when it still names the file opened.
std::optional<std::string> resolvedPathOf(const std::string& path, const struct stat& opened) {
  auto resolved = withLinksResolved(path);
  struct stat named {};
  if (!resolved || ::stat(resolved->c_str(), &named) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino)
    return std::nullopt;
  return resolved;
}

}  // namespace

bool resolveOrigin(FileOrigin& origin) {
  if (!origin.resolvedPath.empty()) return true;
  auto resolved = withLinksResolved(origin.path);
  if (!resolved) return false;
  origin.resolvedPath = std::move(*resolved);
  return true;
}

ModuleFile::~ModuleFile() { close(); }

void ModuleFile::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  locked_ = false;
}

Status ModuleFile::open(const std::string& path, FileAccess access) {
  close();
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    struct stat opened {};
    descriptor_ = files::openPlainFile(path, files::OpenFor::Reading, files::LastLink::Followed, opened);
    if (descriptor_ < 0) return openFailure(path);
    // Never waits: a module that another run holds is reported, and the walk goes on.
    if (access == FileAccess::Change && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      close();
      return held ? Status::failed(StatusCode::InUseByAnotherRun, "another run is changing it")
                  : openFailure(path);
    }
    // The lock's descriptor outlives the load, and a copy of the module reads it again.
    if (access == FileAccess::Change && !files::makeBlocking(descriptor_)) {
      close();
      return openFailure(path);
    }
    // What the path names after the open does not change what a load that only reads gets.
    if (access == FileAccess::Read) {
      origin_ = {path, {}, files::identityOf(opened), nullptr};
      return {};
    }
    // After the lock: another run's save may have put a new file at the path meanwhile.
    if (auto resolved = resolvedPathOf(path, opened)) {
      origin_ = {path, std::move(*resolved), files::identityOf(opened), nullptr};
      locked_ = true;
      return {};
    }
    close();
  }
  return openFailure(path);
}

std::optional<std::size_t> ModuleFile::read(char* buffer, std::size_t capacity) const {
  std::size_t length = 0;
  bool madeBlocking = false;
  while (length < capacity) {
    const std::size_t asked = capacity - length;
    const ssize_t got = ::pread(descriptor_, buffer + length, asked, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN && !madeBlocking) {
      if (!files::makeBlocking(descriptor_)) return std::nullopt;
      madeBlocking = true;
      continue;
    }
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
    // A regular file reads short only at its end: once the size it had at the open is read, a
    // short read is the end, and a file grown since then reads past that size.
    if (static_cast<std::size_t>(got) < asked && length >= size()) break;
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
