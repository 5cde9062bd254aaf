#pragma once

#include <string>

#include "report/ReportPath.h"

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
  // Memory when no log file is wanted: only for commands that change no module.
  ReportStorage logStorage = ReportStorage::File;
};

// What went wrong in a command; the user was told of each as it happened.
enum class Trouble {
  Load,      // a module of the list or a compared module could not be loaded
  Log,       // the log or report could not be opened, written whole or read back
  Template,  // the template could not be opened, or lacks the source object
  Save,      // a changed form was not saved
  Memory,    // memory ran out during a comparison
};

// The kinds of trouble a command had; false when it had none.
class Troubles {
 public:
  void add(Trouble trouble) { bits_ |= bitOf(trouble); }
  void add(Troubles troubles) { bits_ |= troubles.bits_; }
  bool has(Trouble trouble) const { return (bits_ & bitOf(trouble)) != 0; }
  explicit operator bool() const { return bits_ != 0; }
  bool operator==(const Troubles&) const = default;

 private:
  static constexpr unsigned bitOf(Trouble trouble) { return 1u << static_cast<unsigned>(trouble); }
  unsigned bits_ = 0;
};

// What a command tells its front end, so that scripts get an exit status.
struct CommandOutcome {
  bool ran = false;  // passed its checks (and confirmation) and went to work
  Troubles trouble;
  int entries = 0;       // Find: hits; Destroy, Template: entries; Compare: report lines; Names: names
  int formsChanged = 0;  // Destroy, Template: forms changed and saved
};

}  // namespace torvane
