/*
 * Writes a report to a log file or to a string in memory, then reads it back from the same place
 * for display. setPath chooses the place, openForWriting starts an empty report there, writeLine
 * adds to it, and closeAndShow closes the log before handing this object to the user interface.
 * loadInto goes by the path and storage set at that moment, not by the log that was written, so
 * setPath must not change between writing and showing.
 */
#include "report/ResultsWindow.h"

#include <cstddef>
#include <cstdio>
#include <utility>

#include "files/DurableFile.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The report is written in blocks of this size rather than line by line.
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

MessageRequest windowError(std::string text) {
  return message(MessageKind::Failure, MessageOwner::ResultsWindow, std::move(text));
}

}  // namespace

ResultsWindow::ResultsWindow(UserInterface& ui) : ui_(ui) {}

// Closing can still report a failed write, so the user interface must outlive this object.
ResultsWindow::~ResultsWindow() { close(); }

void ResultsWindow::setPath(const std::string& path, ReportStorage storage, NewLogMode newLogMode) {
  reportPath_ = completeReportPath(path);
  storage_ = storage;
  newLogMode_ = newLogMode;
}

bool ResultsWindow::openLog(LogFile& log) {
  if (storage_ == ReportStorage::File) return log.open(reportPath_, newLogMode_);
  log.openInMemory(memoryReport_);
  return true;
}

void ResultsWindow::openForWriting() {
  close();
  linesWritten_ = 0;
  writeFailed_ = false;
  if (!openLog(report_))
    ui_.showMessage(windowError("Cannot Open Log File '" + reportPath_ + "' For Write"));
  else
    report_.bufferInBlocks(kWriteBlock);
}

void ResultsWindow::writeLine(std::string_view text) {
  // After a failed open, lines are dropped without a further message and are not counted.
  if (!report_.isOpen()) return;
  // Buffered: the report reaches the disk in large blocks, and whole when it is closed, before it is read.
  if (!report_.writeLine(text)) noteWriteFailure();
  // Counts calls: a failed write counts too, and writeReport adds one however long its text.
  ++linesWritten_;
}

void ResultsWindow::writeReport(std::string_view report) {
  if (report.ends_with('\n')) report.remove_suffix(1);
  writeLine(report);
}

void ResultsWindow::showReportInMemory(const std::string& name, std::string_view report) {
  setPath(name, ReportStorage::Memory);
  openForWriting();
  writeReport(report);
  static_cast<void>(closeAndShow());
}

void ResultsWindow::close() {
  if (report_.isOpen() && !report_.close()) noteWriteFailure();
}

void ResultsWindow::noteWriteFailure() {
  // Told once: a full disk fails every line after the first.
  if (!writeFailed_) ui_.showMessage(windowError("Cannot Write Log File '" + reportPath_ + "'"));
  writeFailed_ = true;
}

StepEnd ResultsWindow::closeAndShow() {
  close();
  // loadInto sets this flag while the window is up, and it is the only way its failure gets back
  // here, so showResults has to load the report before it returns.
  readFailed_ = false;
  ui_.showResults(*this);
  renderHtmlPage_ = nullptr;
  return readFailed_ ? StepEnd::StoppedAndTold : StepEnd::Done;
}

void ResultsWindow::offerHtmlPage(std::string suggestedName, std::function<std::string()> render) {
  htmlPageName_ = std::move(suggestedName);
  renderHtmlPage_ = std::move(render);
}

void ResultsWindow::saveHtmlPage() {
  if (!renderHtmlPage_) return;
  const std::optional<std::string> path =
      ui_.chooseSaveFile({"Save as HTML", htmlPageName_, "HTML Pages|*.html;*.htm||", "html"});
  if (!path) return;
  ui_.setWaitCursor(true);
  const std::string page = renderHtmlPage_();
  const files::WriteOutcome written =
      files::writeDurably(*path, {page, files::Overwrite::Anything, {}, std::nullopt, {}});
  ui_.setWaitCursor(false);
  if (written.failure != files::WriteFailure::None)
    ui_.showMessage(windowError("Cannot Save the Page to '" + *path + "': " + written.error.message()));
}

StepEnd ResultsWindow::loadInto(TextSink& sink) {
  if (storage_ == ReportStorage::Memory) {
    const std::string_view report = memoryReport_;
    std::size_t start = 0;
    // With 2500 characters this appends those from 0 and from 1000, and the rest from 2000 follows
    // below. With exactly 2000 the last append is empty.
    for (; start + kChunkSize <= report.size(); start += kChunkSize)
      sink.append(report.substr(start, kChunkSize));
    sink.append(report.substr(start));
    return StepEnd::Done;
  }
  // Only a plain file has an end: a device or a pipe named as the log would be read forever.
  std::FILE* file = openReportForReading(reportPath_);
  if (file == nullptr) {
    ui_.showMessage(windowError("Cannot Open Log File '" + reportPath_ + "' For Read"));
    readFailed_ = true;
    return StepEnd::StoppedAndTold;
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
  return StepEnd::Done;
}

}  // namespace torvane
