#pragma once

#include <QString>

namespace torvane {

// The help contents that come with the program: the program file's name with the extension
// ".html", beside it, as a build leaves it; where that is missing, the same name in the
// installed documentation directory (TORVANE_INSTALLED_HELP_DIR, relative to the program's
// directory), as `cmake --install` lays it out on Linux. A path is always given, so that its
// absence can be told.
QString helpFilePath(const QString& programPath);

}  // namespace torvane
