#pragma once

#include "operation/CommandEnvironment.h"
#include "shell/CTorvaneDoc.h"

namespace torvane {

struct ShellServices;

// What the shell's windows share: the Forms API, the user interface that the commands
// talk to, the one results window, the document and the platform services.
struct ShellContext {
  FormsApi& api;
  UserInterface& ui;
  ResultsWindow& results;
  CTorvaneDoc& document;
  ShellServices& services;

  // A command's environment, with the log path as it is when the command starts.
  CommandEnvironment environment() const { return {api, ui, results, document.logPath()}; }
};

}  // namespace torvane
