#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace torvane {

// The permission bits that a log which does not exist yet is created with, before the umask.
struct NewLogMode {
  unsigned bits = 0666;
};

// Where a report is written: a file of its own, or a text in memory when no file is wanted.
class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens the file for writing, truncated, in text mode. Gives false, with nothing changed,
  // when the path is a symbolic link or names anything but a regular file; never waits,
  // so a named pipe does not hang the run. A new file gets the mode; an existing one keeps its own.
  bool open(const std::string& path, NewLogMode mode = {});
  // Writes into the text instead, emptied first.
  void openInMemory(std::string& text);

  // An open file is then written in blocks of that many bytes.
  void bufferInBlocks(std::size_t bytes);

  bool isOpen() const { return file_ != nullptr || memory_ != nullptr; }
  // Each gives false when what was written so far did not all reach the file.
  bool write(std::string_view text);
  // The text and a line's end.
  bool writeLine(std::string_view text);
  bool flush();
  bool close();

 private:
  // Writes what was gathered for the file; false when not all of it reached the file.
  bool writePending();

  std::FILE* file_ = nullptr;
  std::string* memory_ = nullptr;
  // Bytes gathered for a file written in blocks, and the block's size (0: written as it comes).
  std::string pending_;
  std::size_t block_ = 0;
};

// Opens an existing report for reading, on the same terms as LogFile::open; null when refused.
std::FILE* openReportForReading(const std::string& path);

}  // namespace torvane
