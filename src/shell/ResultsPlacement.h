#pragma once

#include <QSize>

namespace torvane {

// The results window's size and whether it was maximised when it last closed, which the next
// showing takes up again.
struct ResultsPlacement {
  QSize size;
  bool maximised = false;
};

}  // namespace torvane
