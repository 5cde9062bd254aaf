#pragma once

#include <vector>

#include "ui/UserInterface.h"

namespace torvane {

// The user interface of a module worked on apart from the walk's thread: it keeps the messages
// of the work, answered with their default, for the walk to show when the module's turn comes.
// The work on a module shows messages and nothing else; the rest belongs to the walk.
class DeferredMessages : public UserInterface {
 public:
  MessageAnswer showMessage(const MessageRequest& request) override;
  void setStatusText(const std::string&) override {}
  void repaintStatusBar() override {}
  void createProgress(int, int, int) override {}
  void stepProgress() override {}
  void removeProgress() override {}
  void setWaitCursor(bool) override {}
  void showResults(ResultsWindow&) override {}

  std::vector<MessageRequest> take();

 private:
  std::vector<MessageRequest> messages_;
};

// Shows the messages kept apart, in the order they were kept; whether one was answered with Cancel.
bool showDeferredMessages(UserInterface& ui, const std::vector<MessageRequest>& messages);

}  // namespace torvane
