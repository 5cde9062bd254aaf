#pragma once

#include <QString>

namespace torvane {

// The help contents that come with the program: the program file's name with the
// extension ".html", beside it.
QString helpFilePath(const QString& programPath);

}  // namespace torvane
