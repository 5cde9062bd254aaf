#include "report/LogFile.h"

#include "files/PlainFile.h"

namespace torvane {

LogFile::~LogFile() { close(); }

bool LogFile::open(const std::string& path, NewLogMode mode) {
  close();
  file_ = files::openPlainStream(path, files::OpenFor::WritingInPlace, mode.bits);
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

bool LogFile::writeLine(std::string_view text) {
  if (memory_ != nullptr) {
    memory_->append(text).push_back('\n');
    return true;
  }
  // The line's end as one character: a call to write it as a text cost several times as much.
  return write(text) && std::fputc('\n', file_) != EOF;
}

bool LogFile::flush() { return memory_ != nullptr || (file_ != nullptr && std::fflush(file_) == 0); }

bool LogFile::close() {
  memory_ = nullptr;
  if (file_ == nullptr) return true;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return closed;
}

std::FILE* openReportForReading(const std::string& path) {
  return files::openPlainStream(path, files::OpenFor::Reading);
}

}  // namespace torvane
