#pragma once

#include <string>
#include <vector>

#include "fullcompare/FullCompareOptions.h"
#include "fullcompare/FullDifferences.h"

namespace torvane {

// The full comparison as one JSON document (docs/full-comparison.schema.json) with one record per
// difference, the --ignore words applied and the modules that did not load. A text that is not
// UTF-8 is written percent-encoded and its key named in the "percentEncoded" list of the object
// that holds it (see PercentEncoding.h).
std::string jsonReport(const FullComparison& comparison, const std::vector<ModuleError>& errors,
                       const IgnoreOptions& ignore);
std::string jsonReport(const DirectoryComparison& comparison, const IgnoreOptions& ignore);

}  // namespace torvane
