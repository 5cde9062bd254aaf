#pragma once

namespace torvane {

// Whether the standard stream with that descriptor (0, 1 or 2) is a terminal.
bool isTerminal(int descriptor);

}  // namespace torvane
