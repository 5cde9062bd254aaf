#pragma once

#include <string>

namespace torvane {

class FormsApi;
class UserInterface;
class ResultsWindow;

// What every command runs against: the Forms API, the user interface, the one
// results window and the document's log path at the time the command starts.
struct CommandEnvironment {
  FormsApi& api;
  UserInterface& ui;
  ResultsWindow& results;
  std::string logPath;
};

// What a command tells its front end, so that scripts get an exit status.
struct CommandOutcome {
  bool ran = false;      // passed its checks (and confirmation) and went to work
  bool trouble = false;  // a load, the log or report, the template or a save failed
  int entries = 0;       // Find: hits; Destroy, Template: entries; Compare: report lines
};

}  // namespace torvane
