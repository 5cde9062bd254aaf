#include "report/LogFile.h"
#include "ui/NativePath.h"

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace torvane {

namespace {

#ifdef _WIN32

// Windows has no O_NOFOLLOW; a path that exists must be a plain file, not a link to one.
bool isPlainFileOrAbsent(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(nativePath(path), error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !error && status.type() == std::filesystem::file_type::regular;
}

std::FILE* openPlainFile(const std::string& path, bool forWriting, NewLogMode) {
  if (!isPlainFileOrAbsent(path)) return nullptr;
  return std::fopen(path.c_str(), forWriting ? "w" : "r");
}

#else

// The descriptor, in blocking mode again, when it names a regular file; closed otherwise.
int keepRegularFile(int descriptor) {
  if (descriptor < 0) return -1;
  struct stat status {};
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
      ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// Without following a link at the last component, and without waiting for a pipe's other end.
std::FILE* openPlainFile(const std::string& path, bool forWriting, NewLogMode mode) {
  const int access = forWriting ? O_WRONLY | O_CREAT : O_RDONLY;
  const int descriptor = keepRegularFile(
      ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode.bits)));
  if (descriptor < 0) return nullptr;
  // Truncated only once it is known to be a plain file.
  if (forWriting && ::ftruncate(descriptor, 0) != 0) {
    ::close(descriptor);
    return nullptr;
  }
  std::FILE* file = ::fdopen(descriptor, forWriting ? "w" : "r");
  if (file == nullptr) ::close(descriptor);
  return file;
}

#endif

}  // namespace

LogFile::~LogFile() { close(); }

bool LogFile::open(const std::string& path, NewLogMode mode) {
  close();
  file_ = openPlainFile(path, true, mode);
  return file_ != nullptr;
}

void LogFile::openInMemory(std::string& text) {
  close();
  text.clear();
  memory_ = &text;
}

void LogFile::bufferInBlocks(std::size_t bytes) {
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, bytes);
}

bool LogFile::write(std::string_view text) {
  if (memory_ != nullptr) {
    memory_->append(text);
    return true;
  }
  return file_ != nullptr && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool LogFile::flush() { return memory_ != nullptr || (file_ != nullptr && std::fflush(file_) == 0); }

bool LogFile::close() {
  memory_ = nullptr;
  if (file_ == nullptr) return true;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return closed;
}

std::FILE* openReportForReading(const std::string& path) { return openPlainFile(path, false, {}); }

}  // namespace torvane
