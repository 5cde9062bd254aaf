#pragma once

#include <string>
#include <vector>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// The full comparison as one JSON document with one record per difference, and the modules that
// did not load. A text that is not UTF-8 is written percent-encoded and its key named in the
// "percentEncoded" list of the object that holds it (see PercentEncoding.h).
std::string jsonReport(const FullComparison& comparison, const std::vector<ModuleError>& errors);
std::string jsonReport(const DirectoryComparison& comparison);

}  // namespace torvane
