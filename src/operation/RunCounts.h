#pragma once

#include "operation/CommandEnvironment.h"

namespace torvane {

// What a run counts for its outcome.
struct RunCounts {
  int entries = 0;
  // The changed forms that were saved, or that a preview would have saved.
  int formsChanged = 0;
  Troubles troubles;

  void add(const RunCounts& other) {
    entries += other.entries;
    formsChanged += other.formsChanged;
    troubles.add(other.troubles);
  }
};

}  // namespace torvane
