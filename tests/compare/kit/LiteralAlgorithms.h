#pragma once

#include <string>
#include <string_view>

#include "compare/ComparedObjects.h"
#include "compare/TextDifferences.h"
#include "forms/FormsApi.h"
#include "report/ResultsWindow.h"
#include "ui/UserInterface.h"

namespace torvane::testing {

// The comparison written exactly as first described, without any index: the reference
// that the real comparison must equal byte for byte, and the baseline of the benchmark.

// The reference's text listing: every line searched for in every line of the other text.
void literalTextListing(std::string_view textA, std::string_view textB, LineWriter& out);

// The nested walk: every object of a against every object of b, names read at every test.
void literalCompare(ComparedObjects& a, ComparedObjects& b);

// A whole comparison of two forms or two libraries through the literal walk, written to the
// open report; the report is neither closed nor shown. False when a module did not load.
bool literalCompareRun(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& pathA,
                       const std::string& pathB);

}  // namespace torvane::testing
