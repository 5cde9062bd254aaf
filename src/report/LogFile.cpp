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
  if (file_ == nullptr) return;
  // The block is gathered here, growing with what is written, so a small report never pays for
  // a whole block; the stream then needs no buffer of its own.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  block_ = bytes;
}

bool LogFile::write(std::string_view text) {
  if (memory_ != nullptr) {
    memory_->append(text);
    return true;
  }
  if (file_ == nullptr) return false;
  if (block_ == 0) return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  pending_.append(text);
  return pending_.size() < block_ || writePending();
}

bool LogFile::writeLine(std::string_view text) {
  if (memory_ != nullptr) {
    memory_->append(text).push_back('\n');
    return true;
  }
  if (file_ == nullptr) return false;
  if (block_ == 0)
    // The line's end as one character: a call to write it as a text cost several times as much.
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fputc('\n', file_) != EOF;
  pending_.append(text).push_back('\n');
  return pending_.size() < block_ || writePending();
}

bool LogFile::writePending() {
  const bool written = std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size();
  pending_.clear();
  return written;
}

bool LogFile::flush() {
  return memory_ != nullptr || (file_ != nullptr && writePending() && std::fflush(file_) == 0);
}

bool LogFile::close() {
  memory_ = nullptr;
  if (file_ == nullptr) return true;
  const bool written = writePending();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  block_ = 0;
  return written && closed;
}

std::FILE* openReportForReading(const std::string& path) {
  return files::openPlainStream(path, files::OpenFor::Reading);
}

}  // namespace torvane
