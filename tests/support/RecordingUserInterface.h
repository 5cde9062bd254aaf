#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"

namespace torvane::testing {

// A user interface that records every call in order and answers message boxes from a
// script (OK when the script is empty). Showing the results loads the report text.
class RecordingUserInterface : public UserInterface {
 public:
  struct Message {
    MessageRequest request;
    MessageAnswer answer;
  };

  MessageAnswer showMessage(const MessageRequest& request) override;
  void setStatusText(const std::string& text) override;
  void repaintStatusBar() override;
  void createProgress(int lower, int upper, int step) override;
  void stepProgress() override;
  void removeProgress() override;
  void setWaitCursor(bool on) override;
  void showResults(ResultsWindow& window) override;
  std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override;

  // Answers for the next message boxes, in order.
  void scriptAnswers(std::vector<MessageAnswer> answers);
  // Answers for the next save-file dialogs, in order; none cancels, as an empty script does.
  void scriptSaveFiles(std::vector<std::optional<std::string>> paths);

  // Every call, one line each, e.g. "status Processing...", "progress 0..26 step 1",
  // "step", "message Information: No Forms Selected.", "results /tmp/x/Torvane.log".
  std::vector<std::string> calls;
  std::vector<Message> messages;
  // The text of each showing of the results window.
  std::vector<std::string> shownResults;
  // Done while the results window is shown, as the user would with its buttons.
  std::function<void(ResultsWindow&)> whileResultsShown;
  // Runs as the results window opens, before it reads the report.
  std::function<void()> beforeResultsRead;
  std::vector<SaveFileRequest> saveFileRequests;
  int progressSteps = 0;
  bool waitCursor = false;
  bool progressVisible = false;
  std::string statusText;

 private:
  std::deque<MessageAnswer> answers_;
  std::deque<std::optional<std::string>> savePaths_;
};

}  // namespace torvane::testing
