#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "operation/OperationRun.h"
#include "operation/PageOperation.h"

namespace torvane {

// Works on several modules at once, one worker for each core the process may use (usableCores),
// the walk's own thread among them, each with a Forms API of its own, and adds what each module gave to the
// run in list order: the log, the messages and the progress bar are those of the walk one module after the
// other. The modules loaded at once hold at most 32 MB of files, or one module when it is larger. For
// operations that change no module. The modules' file sizes, when known already (one for each module, 0 for
// one that could not be measured), spare measuring them again; otherwise the walk measures them first. False,
// with nothing done, when the run's Forms API must be driven from one thread.
bool walkModulesInParallel(OperationRun& run, const std::vector<std::string>& modules, PageOperation& page,
                           std::vector<std::uintmax_t> knownSizes);

}  // namespace torvane
