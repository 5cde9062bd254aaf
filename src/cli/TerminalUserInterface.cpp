/*
 * Carries out the user interface calls of a running command on three streams: messages, questions
 * and the progress bar go to err_, results to out_, and answers come from in_. The bar shares its
 * line with everything else on err_, so showMessage and writeNote erase it, write, and draw it
 * again while progressActive_ is set. drawnLength_ records what is on screen and ties drawProgress
 * to eraseProgress.
 */
#include "cli/TerminalUserInterface.h"

#include <algorithm>

#include "cli/ArgumentRules.h"
#include "cli/TerminalText.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr int kProgressWidth = 30;

class StreamSink : public TextSink {
 public:
  // Keeps a reference only, so the stream must outlive the sink.
  explicit StreamSink(std::ostream& stream) : stream_(stream) {}
  void append(std::string_view chunk) override {
    stream_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  }

 private:
  std::ostream& stream_;
};

// The confirmation of Destroy and Replace: the questions that must not be taken for granted.
bool needsConfirmation(const MessageRequest& request) {
  return request.buttons == MessageButtons::OkCancel && request.defaultAnswer == MessageAnswer::Cancel;
}

}  // namespace

std::string progressLine(const std::string& label, int position, int lower, int upper, int width) {
  const int span = std::max(upper - lower, 0);
  // The clamp keeps filled within 0 to width; otherwise width - filled could go negative and
  // become a huge string length.
  const int done = std::clamp(position - lower, 0, span);
  // Multiplying first matters in integer division: 5 of 20 at width 30 gives 150 / 20 = 7 cells,
  // where 5 / 20 would give 0. An empty range is drawn as a full bar with 0/0.
  const int filled = span == 0 ? width : done * width / span;
  return label + " [" + std::string(static_cast<std::size_t>(filled), '#') +
         std::string(static_cast<std::size_t>(width - filled), '.') + "] " + std::to_string(done) + "/" +
         std::to_string(span);
}

MessageAnswer answerOf(const std::string& typed) {
  const auto answer = upperCased(typed);
  // The whole line must match, so an empty one means Cancel.
  return answer == "Y" || answer == "YES" ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

TerminalUserInterface::TerminalUserInterface(std::ostream& out, std::ostream& err, std::istream& in,
                                             TerminalSettings settings)
    : out_(out), err_(err), in_(in), settings_(settings) {}

MessageAnswer TerminalUserInterface::showMessage(const MessageRequest& request) {
  eraseProgress();
  // A message may quote a module's text, whose control characters must not reach a terminal raw.
  auto line = request.caption + ": " + oneLine(request.text);
  if (settings_.errorIsTerminal) line = escapedForTerminal(line);
  // Whatever needs no confirmation is answered Ok without reading any input.
  MessageAnswer answer = MessageAnswer::Ok;
  if (needsConfirmation(request)) {
    answer = confirm(line);
  } else {
    err_ << line << '\n';
  }
  if (!request.reason.empty()) {
    const auto reason = kReasonLabel + oneLine(request.reason);
    err_ << (settings_.errorIsTerminal ? escapedForTerminal(reason) : reason) << '\n';
  }
  err_.flush();
  if (progressActive_) drawProgress();
  return answer;
}

MessageAnswer TerminalUserInterface::confirm(const std::string& line) {
  err_ << line << " [y/N] ";
  // Tested before the terminal check, so that assumeYes also works when input is a pipe or a file.
  if (settings_.assumeYes) {
    err_ << "y\n";
    return MessageAnswer::Ok;
  }
  if (!settings_.inputIsTerminal) {
    err_ << "n (standard input is not a terminal: use --yes to proceed)\n";
    return MessageAnswer::Cancel;
  }
  err_.flush();
  std::string typed;
  // At end of input nothing is read, typed stays empty and answerOf returns Cancel.
  std::getline(in_, typed);
  return answerOf(typed);
}

// Only stored: the bar shows the new text the next time it is drawn.
void TerminalUserInterface::setStatusText(const std::string& text) { statusText_ = text; }

void TerminalUserInterface::writeNote(const std::string& line) {
  eraseProgress();
  err_ << line << '\n';
  err_.flush();
  if (progressActive_) drawProgress();
}

void TerminalUserInterface::createProgress(int lower, int upper, int step) {
  progressActive_ = true;
  progressLower_ = lower;
  progressUpper_ = upper;
  progressStep_ = step;
  progressPosition_ = lower;
  drawProgress();
}

void TerminalUserInterface::stepProgress() {
  if (!progressActive_) return;
  // The last step may overshoot, so the position stops at the upper bound.
  progressPosition_ = std::min(progressPosition_ + progressStep_, progressUpper_);
  drawProgress();
}

void TerminalUserInterface::removeProgress() {
  eraseProgress();
  progressActive_ = false;
}

// Blanks over the old line rather than an escape sequence, which not every console knows.
void TerminalUserInterface::drawProgress() {
  // Off a terminal drawnLength_ thus stays 0, which makes eraseProgress do nothing too, and no
  // carriage return reaches a file.
  if (!settings_.errorIsTerminal) return;
  const auto line =
      progressLine(statusText_, progressPosition_, progressLower_, progressUpper_, kProgressWidth);
  err_ << '\r' << line;
  // After a line of 50 characters, one of 45 is followed by 5 blanks; writing it again leaves the
  // cursor at its end.
  if (line.size() < drawnLength_) err_ << std::string(drawnLength_ - line.size(), ' ') << '\r' << line;
  err_.flush();
  drawnLength_ = line.size();
}

void TerminalUserInterface::eraseProgress() {
  if (drawnLength_ == 0) return;
  // The final carriage return puts the cursor in the first column, where the next message starts.
  err_ << '\r' << std::string(drawnLength_, ' ') << '\r';
  err_.flush();
  drawnLength_ = 0;
}

void TerminalUserInterface::showResults(ResultsWindow& window) {
  // The report replaces the bar on screen; nothing redraws it afterwards.
  removeProgress();
  if (settings_.quiet) return;
  StreamSink sink(out_);
  // A report that cannot be read was shown as such, and closeAndShow gives that to the command.
  static_cast<void>(window.loadInto(sink));
  out_.flush();
}

}  // namespace torvane
