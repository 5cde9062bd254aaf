/*
 * Builds the log path from the start directory, the separator and a name; it is empty until a name
 * is set.
 */
#include "workspace/Document.h"

#include <utility>

#include "report/ReportPath.h"

namespace torvane {

Document::Document(std::string startDirectory) : startDirectory_(std::move(startDirectory)) {}

void Document::setLogFileName(const std::string& name) { logPath_ = startDirectory_ + kPathSeparator + name; }

}  // namespace torvane
