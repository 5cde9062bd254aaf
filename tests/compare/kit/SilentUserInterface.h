#pragma once

#include "ui/UserInterface.h"

namespace torvane::testing {

// A user interface that shows nothing and answers OK: for runs whose report alone matters.
class SilentUserInterface : public UserInterface {
 public:
  MessageAnswer showMessage(const MessageRequest&) override { return MessageAnswer::Ok; }
  void setStatusText(const std::string&) override {}
  void repaintStatusBar() override {}
  void createProgress(int, int, int) override {}
  void stepProgress() override {}
  void removeProgress() override {}
  void setWaitCursor(bool) override {}
  void showResults(ResultsWindow&) override {}
};

}  // namespace torvane::testing
