/*
 * Shows on the status bar and cursor that a command is working, for as long as the object lives.
 */
#include "ui/ProcessingStatus.h"

namespace torvane {

namespace {

constexpr const char* kReady = "Ready";
// The status bar's idle prompt, which reads the same.
constexpr const char* kIdlePrompt = "Ready";

}  // namespace

ProcessingStatus::ProcessingStatus(UserInterface& ui, int steps, StatusRepaint repaint) : ui_(ui) {
  ui_.setStatusText(kProcessingText);
  ui_.createProgress(0, steps, 1);
  if (repaint == StatusRepaint::AtOnce) ui_.repaintStatusBar();
  ui_.setWaitCursor(true);
}

// The pane's text is left as it stands, so the command itself must call showReady to replace
// "Processing...".
ProcessingStatus::~ProcessingStatus() {
  ui_.setWaitCursor(false);
  ui_.removeProgress();
}

void ProcessingStatus::showReady() {
  ui_.setStatusText(kReady);
  ui_.repaintStatusBar();
  ui_.setStatusText(kIdlePrompt);
  ui_.repaintStatusBar();
}

}  // namespace torvane
