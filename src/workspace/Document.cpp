#include "workspace/Document.h"

#include <utility>

#include "report/ReportPath.h"
#include "ui/NativePath.h"

namespace torvane {

Document::Document(std::string startDirectory) : startDirectory_(std::move(startDirectory)) {}

void Document::setLogFileName(const std::string& name) {
  // A full path names its file wherever the program started; only a relative one is the start directory's.
  logPath_ = nativePath(name).is_absolute() ? name : startDirectory_ + kPathSeparator + name;
}

}  // namespace torvane
