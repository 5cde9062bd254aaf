#pragma once

namespace torvane {

// How a run that changes modules treats their files.
struct SaveOptions {
  bool previewOnly = false;  // write the log of a real run, save nothing
  bool backup = false;       // keep each module's file as it was before the run beside it
};

}  // namespace torvane
