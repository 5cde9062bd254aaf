/*
 * Stands in for the user while the program runs. The calls go as lines into one common log, which
 * shows their order across kinds, while requests, answers and report texts are also kept whole in
 * records of their own. Message answers and save paths are taken from the front of two queues that
 * a test fills beforehand.
 */
#include "support/RecordingUserInterface.h"

#include <utility>

#include "report/ResultsWindow.h"

namespace torvane::testing {

namespace {

class StringSink : public TextSink {
 public:
  void append(std::string_view chunk) override { text.append(chunk); }
  std::string text;
};

}  // namespace

MessageAnswer RecordingUserInterface::showMessage(const MessageRequest& request) {
  MessageAnswer answer = MessageAnswer::Ok;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  calls.push_back("message " + request.caption + ": " + request.text);
  messages.push_back({request, answer});
  return answer;
}

void RecordingUserInterface::setStatusText(const std::string& text) {
  statusText = text;
  calls.push_back("status " + text);
}

void RecordingUserInterface::repaintStatusBar() { calls.push_back("repaint"); }

void RecordingUserInterface::createProgress(int lower, int upper, int step) {
  progressVisible = true;
  // Counts from zero for each new progress bar. removeProgress leaves the count alone, so a test
  // can still read it after the operation.
  progressSteps = 0;
  calls.push_back("progress " + std::to_string(lower) + ".." + std::to_string(upper) + " step " +
                  std::to_string(step));
}

void RecordingUserInterface::stepProgress() {
  ++progressSteps;
  calls.push_back("step");
}

void RecordingUserInterface::removeProgress() {
  progressVisible = false;
  calls.push_back("remove progress");
}

void RecordingUserInterface::setWaitCursor(bool on) {
  waitCursor = on;
  calls.push_back(on ? "wait on" : "wait off");
}

void RecordingUserInterface::showResults(ResultsWindow& window) {
  calls.push_back("results " + window.path());
  // Runs before the report is loaded, so what it does to the report file shows in the recorded
  // text.
  if (beforeResultsRead) beforeResultsRead();
  StringSink sink;
  // A report that cannot be read was shown as such, and closeAndShow gives that to the command.
  static_cast<void>(window.loadInto(sink));
  shownResults.push_back(std::move(sink.text));
  // The text is already stored, so whatever this callback does to the window leaves the record as
  // it was.
  if (whileResultsShown) whileResultsShown(window);
}

std::optional<std::string> RecordingUserInterface::chooseSaveFile(const SaveFileRequest& request) {
  calls.push_back("save file " + request.caption);
  saveFileRequests.push_back(request);
  if (savePaths_.empty()) return std::nullopt;
  std::optional<std::string> path = std::move(savePaths_.front());
  savePaths_.pop_front();
  return path;
}

void RecordingUserInterface::scriptAnswers(std::vector<MessageAnswer> answers) {
  // Replaces what is left of an earlier script instead of adding to it.
  answers_.assign(answers.begin(), answers.end());
}

void RecordingUserInterface::scriptSaveFiles(std::vector<std::optional<std::string>> paths) {
  savePaths_.assign(paths.begin(), paths.end());
}

}  // namespace torvane::testing
