#pragma once

#include <filesystem>
#include <string>

#include "forms/FormsApi.h"

namespace torvane::testing {

// The report that the comparison of the two modules writes to reportPath, read back.
std::string comparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                             const std::filesystem::path& reportPath);

// The same through the literal nested walk.
std::string literalComparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                                    const std::filesystem::path& reportPath);

}  // namespace torvane::testing
