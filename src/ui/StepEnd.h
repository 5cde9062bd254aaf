#pragma once

#include "ui/UserInterface.h"

namespace torvane {

// How a step that shows its own failure ends: done, or stopped with the user told why, so that
// the caller only stops too and says nothing more.
enum class [[nodiscard]] StepEnd{Done, StoppedAndTold};

// A confirmation's answer as a step's end: Cancel stops, the user having chosen it.
inline StepEnd confirmed(MessageAnswer answer) {
  return answer == MessageAnswer::Ok ? StepEnd::Done : StepEnd::StoppedAndTold;
}

}  // namespace torvane
