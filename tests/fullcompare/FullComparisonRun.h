#pragma once

#include <string>
#include <vector>

#include "fullcompare/FullCompareOptions.h"
#include "fullcompare/FullDifferences.h"

namespace torvane::testing {

// How the comparison sees the modules: all the module store reads, or only what the Forms API
// reaches, as with the Forms library.
enum class ModuleView { Store, ApiOnly };

// The full comparison of two module files through the module store.
FullComparison fullComparison(const std::string& pathA, const std::string& pathB,
                              const IgnoreOptions& ignore = {}, ModuleView view = ModuleView::Store);

// Each difference in one line: "KIND owner.name status[ property]", a text difference's
// property marked "(text)"; a new or deleted object in one line, without what it holds.
std::vector<std::string> differenceLines(const FullComparison& comparison);

}  // namespace torvane::testing
