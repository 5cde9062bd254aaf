#include "report/ResultsWindow.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "report/ReportPath.h"

namespace torvane {

namespace {

// The report is written in blocks of this size rather than line by line.
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

MessageRequest logFileMessage(std::string text) {
  return {MessageOwner::ResultsWindow, "Error",          std::move(text), MessageIcon::Warning,
          MessageButtons::Ok,          MessageAnswer::Ok};
}

}  // namespace

ResultsWindow::ResultsWindow(UserInterface& ui) : ui_(ui) {}

ResultsWindow::~ResultsWindow() { close(); }

void ResultsWindow::setPath(const std::string& path) { reportPath_ = completeReportPath(path); }

void ResultsWindow::openForWriting() {
  close();
  linesWritten_ = 0;
  writeFailed_ = false;
  // Text mode, so that line ends are the platform's.
  reportFile_ = std::fopen(reportPath_.c_str(), "w");
  if (reportFile_ == nullptr)
    ui_.showMessage(logFileMessage("Cannot Open Log File '" + reportPath_ + "' For Write"));
  else
    std::setvbuf(reportFile_, nullptr, _IOFBF, kWriteBlock);
}

void ResultsWindow::writeLine(std::string_view text) {
  if (reportFile_ == nullptr) return;
  // Buffered: the report reaches the disk in large blocks, and whole when it is closed, before it is read.
  const bool written = std::fwrite(text.data(), 1, text.size(), reportFile_) == text.size() &&
                       std::fputc('\n', reportFile_) != EOF;
  if (!written) noteWriteFailure();
  ++linesWritten_;
}

void ResultsWindow::close() {
  if (reportFile_ == nullptr) return;
  if (std::fclose(reportFile_) != 0) noteWriteFailure();
  reportFile_ = nullptr;
}

void ResultsWindow::noteWriteFailure() {
  // Told once: a full disk fails every line after the first.
  if (!writeFailed_) ui_.showMessage(logFileMessage("Cannot Write Log File '" + reportPath_ + "'"));
  writeFailed_ = true;
}

bool ResultsWindow::closeAndShow() {
  close();
  readFailed_ = false;
  ui_.showResults(*this);
  return !readFailed_;
}

bool ResultsWindow::loadInto(TextSink& sink) {
  // Only a plain file has an end: a device or a pipe named as the log would be read forever.
  std::error_code ignored;
  std::FILE* file =
      std::filesystem::is_regular_file(reportPath_, ignored) ? std::fopen(reportPath_.c_str(), "r") : nullptr;
  if (file == nullptr) {
    ui_.showMessage(logFileMessage("Cannot Open Log File '" + reportPath_ + "' For Read"));
    readFailed_ = true;
    return false;
  }
  std::string buffer;
  buffer.reserve(kChunkSize);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    buffer.push_back(static_cast<char>(c));
    if (buffer.size() == kChunkSize) {
      sink.append(buffer);
      buffer.clear();
    }
  }
  sink.append(buffer);
  std::fclose(file);
  return true;
}

}  // namespace torvane
