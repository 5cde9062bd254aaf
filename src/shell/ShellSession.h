#pragma once

#include <memory>

#include "forms/FormsApi.h"
#include "report/ResultsWindow.h"
#include "shell/CTorvaneDoc.h"
#include "shell/PageSetupSettings.h"
#include "shell/ShellContext.h"
#include "shell/ShellServices.h"
#include "shell/ShellUserInterface.h"

namespace torvane {

class CMainFrame;

// Everything that lives from start-up to the end of the program: the Forms API, the
// document, the user interface, the one results window and the main window.
class ShellSession {
 public:
  ShellSession(std::unique_ptr<FormsApi> api, ShellServices services);
  ~ShellSession();
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

  CMainFrame& frame() const { return *frame_; }
  CTorvaneDoc& document() { return document_; }
  ResultsWindow& results() { return results_; }
  ShellServices& services() { return services_; }
  FormsApi& api() { return *api_; }

 private:
  std::unique_ptr<FormsApi> api_;
  ShellServices services_;
  PageSetupSettings pageSetup_;
  CTorvaneDoc document_;
  ShellUserInterface ui_;
  ResultsWindow results_;
  ShellContext context_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace torvane
