#include "report/ResultsWindow.h"

#include "report/ReportPath.h"

namespace torvane {

namespace {

MessageRequest logFileMessage(const std::string& path, const char* direction) {
  return {MessageOwner::ResultsWindow,
          "Error",
          "Cannot Open Log File '" + path + "' For " + direction,
          MessageIcon::Warning,
          MessageButtons::Ok,
          MessageAnswer::Ok};
}

}  // namespace

ResultsWindow::ResultsWindow(UserInterface& ui) : ui_(ui) {}

ResultsWindow::~ResultsWindow() { close(); }

void ResultsWindow::setPath(const std::string& path) { reportPath_ = completeReportPath(path); }

void ResultsWindow::openForWriting() {
  close();
  linesWritten_ = 0;
  // Text mode, so that line ends are the platform's.
  reportFile_ = std::fopen(reportPath_.c_str(), "w");
  if (reportFile_ == nullptr) ui_.showMessage(logFileMessage(reportPath_, "Write"));
}

void ResultsWindow::writeLine(std::string_view text) {
  if (reportFile_ == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), reportFile_);
  std::fputc('\n', reportFile_);
  std::fflush(reportFile_);
  ++linesWritten_;
}

void ResultsWindow::close() {
  if (reportFile_ == nullptr) return;
  std::fclose(reportFile_);
  reportFile_ = nullptr;
}

void ResultsWindow::closeAndShow() {
  close();
  ui_.showResults(*this);
}

bool ResultsWindow::loadInto(TextSink& sink) {
  std::FILE* file = std::fopen(reportPath_.c_str(), "r");
  if (file == nullptr) {
    ui_.showMessage(logFileMessage(reportPath_, "Read"));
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
