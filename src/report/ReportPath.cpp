/*
 * Gives a report path that ends in a separator a file name; others, empty included, pass
 * unchanged.
 */
#include "report/ReportPath.h"

namespace torvane {

std::string completeReportPath(std::string path) {
  if (!path.empty() && isPathSeparator(path.back())) path += kDefaultReportFileName;
  return path;
}

}  // namespace torvane
