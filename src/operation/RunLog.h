#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "report/LogFile.h"

namespace torvane {

class ResultsWindow;

// The log of a run: its text kept until a module ends and then written to the file in one
// block, with the current module's header before the module's first line.
class RunLog {
 public:
  // Opens the file where the results window keeps it, truncated; false when it cannot be opened.
  bool open(ResultsWindow& results);
  bool isOpen() const { return file_.isOpen(); }
  const std::string& path() const { return path_; }

  // Starts the module of that path, whose header comes before its first line.
  void startModule(const std::string& modulePath);
  // The current module's header, unless it is written already.
  void writeHeader();
  void write(std::string_view text);
  // Text right after the current module's header, which is written first when it is not yet.
  // The header must not have been flushed since.
  void writeAfterHeader(std::string_view text);
  // The text kept so far, taken away unwritten, for another run's log.
  std::string take();
  // Writes the text kept so far to the file; whether everything written so far reached it.
  bool flush();
  // Flushes and closes the file; false when the log lost text (a full disk).
  bool close();

 private:
  LogFile file_;
  std::string path_;
  bool lost_ = false;
  std::string text_;
  // The current module's header while nothing of the module has been written.
  std::optional<std::string> pendingHeader_;
  // Where the current module's header ends in the text kept.
  std::size_t headerEnd_ = 0;
};

}  // namespace torvane
