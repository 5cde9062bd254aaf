/*
 * Builds the shared objects in member order, as later ones hold references to earlier ones, then
 * attaches the finished main window.
 */
#include "shell/ShellSession.h"

#include "shell/CMainFrame.h"

namespace torvane {

ShellSession::ShellSession(std::unique_ptr<FormsApi> api, ShellServices services)
    : api_(std::move(api)),
      services_(std::move(services)),
      ui_(services_, pageSetup_),
      results_(ui_),
      context_{*api_, ui_, results_, document_, services_},
      frame_(std::make_unique<CMainFrame>(context_)) {
  ui_.attach(frame_.get());
}

// Detaches first: frame_ is destroyed before ui_, which would otherwise keep a dangling pointer.
ShellSession::~ShellSession() { ui_.attach(nullptr); }

}  // namespace torvane
