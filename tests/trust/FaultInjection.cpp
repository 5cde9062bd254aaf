/*
 * Provokes real write failures through the operating system, either by a size limit on the whole
 * process or by making one path unwritable. The path guard chooses its means by effective user,
 * because root passes ordinary permission checks.
 */
#include "trust/FaultInjection.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace torvane::testing {

namespace {

// Sets or clears the immutable flag; false where the filesystem or the user cannot.
bool setImmutable(const std::filesystem::path& path, bool on) {
  int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (descriptor < 0) return false;
  // The current flags are read first so that only the immutable bit differs when they are written
  // back.
  int flags = 0;
  bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(descriptor);
  return done;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &previous_);
  // Without this the kernel ends the process instead of failing the write.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = previous_;
  // Only the soft limit drops; with the hard limit untouched, the destructor can raise it again
  // without privileges.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  // Restored after the limit, since a write past a limit still in force could then end the
  // process.
  std::signal(SIGXFSZ, previousHandler_);
}

ReadOnlyPath::ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
  if (::geteuid() == 0) {
    immutable_ = setImmutable(path_, true);
    honest_ = immutable_;
    return;
  }
  std::error_code error;
  previousPerms_ = std::filesystem::status(path_, error).permissions();
  std::filesystem::permissions(path_,
                               std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove, error);
  // Removing the bits without an error does not prove that writing is denied, so access is asked
  // too.
  honest_ = !error && ::access(path_.c_str(), W_OK) != 0;
}

ReadOnlyPath::~ReadOnlyPath() {
  std::error_code error;
  if (immutable_)
    setImmutable(path_, false);
  else
    std::filesystem::permissions(path_, previousPerms_, error);
}

}  // namespace torvane::testing
