/*
 * Appends the default file name to a path ending in a separator; an empty path stays empty.
 */
#include "report/ReportPath.h"

namespace torvane {

std::string completeReportPath(std::string path) {
  if (!path.empty() && path.back() == kPathSeparator) path += kDefaultReportFileName;
  return path;
}

}  // namespace torvane
