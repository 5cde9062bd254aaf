#include "shell/RunPainting.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace torvane {

void paintDuringRun() {
  // Keys, clicks and closing a window are user input, and stay queued.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace torvane
