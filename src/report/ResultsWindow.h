#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "report/LogFile.h"
#include "report/ReportPath.h"
#include "ui/StepEnd.h"
#include "ui/UserInterface.h"

namespace torvane {

// The one results window of the program, on its logic side: it writes the Compare
// report line by line, and loads whatever report it is given into the window's text.
// The front end creates one on first use and keeps it until the program ends.
class ResultsWindow {
 public:
  static constexpr std::size_t kChunkSize = 1000;

  explicit ResultsWindow(UserInterface& ui);
  ~ResultsWindow();
  ResultsWindow(const ResultsWindow&) = delete;
  ResultsWindow& operator=(const ResultsWindow&) = delete;

  // The mode is that of a log file that does not exist yet (newLogModeFor the modules read).
  void setPath(const std::string& path, ReportStorage storage = ReportStorage::File,
               NewLogMode newLogMode = {});
  const std::string& path() const { return reportPath_; }
  // Opens a writer's log where the report is kept: its file, truncated, or the memory, emptied.
  bool openLog(LogFile& log);

  // Writer side, the comparison report.
  void openForWriting();
  void writeLine(std::string_view text);
  // A report made whole beforehand, its lines ending in line breaks: written as its lines.
  void writeReport(std::string_view report);
  // Such a report, kept in memory under that name rather than in a file, and shown; memory is
  // always read back, so nothing can fail.
  void showReportInMemory(const std::string& name, std::string_view report);
  void close();
  // Stopped when the report could not be read back to be shown.
  StepEnd closeAndShow();
  // Lines written since the last openForWriting.
  int linesWritten() const { return linesWritten_; }
  bool isOpen() const { return report_.isOpen(); }
  // Whether a line since the last openForWriting failed to reach the file; shown once when it happened.
  bool writeFailed() const { return writeFailed_; }

  // A report that also has an HTML page offers it to be saved while the window shows it,
  // rendered only when saved. The offer lasts until the window has been closed.
  void offerHtmlPage(std::string suggestedName, std::function<std::string()> render);
  bool offersHtmlPage() const { return static_cast<bool>(renderHtmlPage_); }
  // Asks where to save the page and writes it there whole; a failure is shown.
  void saveHtmlPage();

  // Window side: reads the report in chunks of kChunkSize characters into the sink.
  // A report that cannot be read is shown as such and leaves the sink empty.
  StepEnd loadInto(TextSink& sink);

 private:
  UserInterface& ui_;
  std::string reportPath_;
  ReportStorage storage_ = ReportStorage::File;
  NewLogMode newLogMode_;
  std::string memoryReport_;
  LogFile report_;
  int linesWritten_ = 0;
  bool writeFailed_ = false;
  bool readFailed_ = false;
  std::string htmlPageName_;
  std::function<std::string()> renderHtmlPage_;

  void noteWriteFailure();
};

// The Compare run's name for the writer side.
using ComparisonReport = ResultsWindow;

}  // namespace torvane
