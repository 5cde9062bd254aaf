#pragma once

#include <windows.h>

#include "operation/CommandEnvironment.h"
#include "win32/DesktopServices.h"
#include "workspace/Document.h"
#include "workspace/ModuleList.h"

namespace torvane::win32 {

// What the windows share: the system's services, the Forms API, the user interface the commands talk to, the
// one results window, the document and the module list.
struct DesktopContext {
  HINSTANCE instance;
  const DesktopServices& services;
  FormsApi& api;
  UserInterface& ui;
  ResultsWindow& results;
  Document& document;
  ModuleList& modules;

  // A command's environment, with the log path as it is when the command starts.
  CommandEnvironment environment() const { return {api, ui, results, document.logPath()}; }
};

}  // namespace torvane::win32
