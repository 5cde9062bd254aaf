// The module store's file opening for the stand-in on Windows: a plain read of the path as
// given, without the identity and the lock that the store's own takes.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "forms/store/file/ModuleFile.h"

namespace torvane::store {

ModuleFile::~ModuleFile() { close(); }

void ModuleFile::close() {
  if (descriptor_ >= 0) _close(descriptor_);
  descriptor_ = -1;
}

Status ModuleFile::open(const std::string& path, FileAccess) {
  close();
  descriptor_ = _open(path.c_str(), _O_RDONLY | _O_BINARY);
  struct _stat64 status {};
  if (descriptor_ < 0 || _fstat64(descriptor_, &status) != 0 || (status.st_mode & _S_IFREG) == 0) {
    close();
    return Status::failed("it cannot be opened");
  }
  origin_ = {path, path, {}, nullptr};
  origin_.identity.size = static_cast<std::uint64_t>(status.st_size);
  return {};
}

std::optional<std::size_t> ModuleFile::read(char* buffer, std::size_t capacity) const {
  if (_lseeki64(descriptor_, 0, SEEK_SET) != 0) return std::nullopt;
  std::size_t length = 0;
  while (length < capacity) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(capacity - length, INT_MAX));
    const int got = _read(descriptor_, buffer + length, chunk);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  return length;
}

FileOrigin ModuleFile::takeOrigin() {
  close();
  return std::move(origin_);
}

}  // namespace torvane::store
