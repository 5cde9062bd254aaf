#pragma once

namespace torvane {

// A command runs to its end inside its button's handler, away from the event loop. This lets
// the windows paint what the window system asks of them meanwhile (a window moved across them,
// a dialog that has just closed); input from the user waits until the run is over.
void paintDuringRun();

}  // namespace torvane
