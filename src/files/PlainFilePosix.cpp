/*
 * Checks the type on the opened descriptor, not on the path, so a path swapped in between cannot
 * slip past; openPlainStream then wraps that descriptor in a blocking stdio stream.
 */
#include <fcntl.h>
#include <unistd.h>

#include "files/PlainFile.h"

namespace torvane::files {

int openPlainFile(const std::string& path, OpenFor use, LastLink link, struct stat& status,
                  unsigned newFileMode) {
  int flags = (use == OpenFor::WritingInPlace ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  if (link == LastLink::Refused) flags |= O_NOFOLLOW;
  const int descriptor = ::open(path.c_str(), flags, static_cast<mode_t>(newFileMode));
  if (descriptor < 0) return -1;
  // Truncation waits for the type test rather than using O_TRUNC at the open, so a refused file is
  // never cut.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      (use == OpenFor::WritingInPlace && ::ftruncate(descriptor, 0) != 0)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

bool makeBlocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

std::FILE* openPlainStream(const std::string& path, OpenFor use, unsigned newFileMode) {
  struct stat status {};
  const int descriptor = openPlainFile(path, use, LastLink::Refused, status, newFileMode);
  if (descriptor < 0) return nullptr;
  std::FILE* file =
      makeBlocking(descriptor) ? ::fdopen(descriptor, use == OpenFor::WritingInPlace ? "w" : "r") : nullptr;
  // fdopen owns the descriptor only once it succeeds; after either failure it must be closed here.
  if (file == nullptr) ::close(descriptor);
  return file;
}

}  // namespace torvane::files
