#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "ui/UserInterface.h"

namespace torvane {

struct TerminalSettings {
  bool quiet = false;            // do not print the results
  bool assumeYes = false;        // answer a question whose default is Cancel with OK
  bool inputIsTerminal = false;  // such a question is then asked (y/N)
  bool errorIsTerminal = false;  // the progress bar is drawn, and messages escaped, only then
};

// The user interface on a terminal: message boxes as lines on standard error, the
// progress bar as one redrawn line there, the results window printed to standard output.
class TerminalUserInterface : public UserInterface {
 public:
  TerminalUserInterface(std::ostream& out, std::ostream& err, std::istream& in, TerminalSettings settings);

  MessageAnswer showMessage(const MessageRequest& request) override;
  void setStatusText(const std::string& text) override;
  void repaintStatusBar() override {}
  void createProgress(int lower, int upper, int step) override;
  void stepProgress() override;
  void removeProgress() override;
  void setWaitCursor(bool) override {}
  void showResults(ResultsWindow& window) override;

  // A line of the command line's own on standard error.
  void writeNote(const std::string& line);

 private:
  MessageAnswer confirm(const std::string& line);
  void drawProgress();
  void eraseProgress();

  std::ostream& out_;
  std::ostream& err_;
  std::istream& in_;
  TerminalSettings settings_;
  std::string statusText_;
  bool progressActive_ = false;
  std::size_t drawnLength_ = 0;  // of the bar on screen; 0 when none is
  int progressLower_ = 0;
  int progressUpper_ = 0;
  int progressStep_ = 1;
  int progressPosition_ = 0;
};

// "Processing... [#####...............] 5/20": the bar of width cells for a position in lower..upper.
std::string progressLine(const std::string& label, int position, int lower, int upper, int width);

// An answer typed at the y/N prompt: only y or yes, in any case, is OK.
MessageAnswer answerOf(const std::string& typed);

}  // namespace torvane
