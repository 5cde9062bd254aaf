#pragma once

#include "ui/UserInterface.h"

namespace torvane {

// Pane 0's text while a command works.
inline constexpr const char* kProcessingText = "Processing...";

// Whether "Processing..." is repainted at once or with the next repaint of the status bar.
enum class StatusRepaint { WithNextRepaint, AtOnce };

// The status bar and cursor while a command works: pane 0 shows "Processing..." with a
// progress bar of that many steps and the wait cursor is on, until this ends, which turns
// the cursor off and removes the bar. The command says when pane 0 returns to "Ready".
class ProcessingStatus {
 public:
  ProcessingStatus(UserInterface& ui, int steps, StatusRepaint repaint);
  ~ProcessingStatus();
  ProcessingStatus(const ProcessingStatus&) = delete;
  ProcessingStatus& operator=(const ProcessingStatus&) = delete;

  // Pane 0 to "Ready", then to the idle prompt, each repainted at once.
  void showReady();

 private:
  UserInterface& ui_;
};

}  // namespace torvane
