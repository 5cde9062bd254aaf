#pragma once

#include <string>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// One self-contained HTML page of a full comparison: no script, nothing fetched, every module
// text escaped, so that a page made from a hostile module can only show that module's text.
std::string htmlPage(const FullComparison& comparison);
std::string htmlPage(const DirectoryComparison& comparison, const std::string& directoryA,
                     const std::string& directoryB);

}  // namespace torvane
