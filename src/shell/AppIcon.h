#pragma once

#include <QIcon>

namespace torvane {

// The program's main icon.
QIcon appIcon();

}  // namespace torvane
