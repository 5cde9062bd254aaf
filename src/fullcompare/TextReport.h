#pragma once

#include <string>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// The full comparison as plain text: the two paths, each differing object under its heading
// with its properties and line diffs, and a summary per kind.
std::string textReport(const FullComparison& comparison);

// Each pair's report, then the modules found on one side only.
std::string textReport(const DirectoryComparison& comparison);

// Only what differs (--brief): the heading of each differing object, one to a line.
std::string briefReport(const FullComparison& comparison);

// Only which modules differ (--brief): "Differ: " + path A for each pair that does, then
// "Only in A: " and "Only in B: " + path.
std::string briefReport(const DirectoryComparison& comparison);

// The heading of a hunk, as the text report and the page write it: "@@ Form A 2,3 Form B 2,4 @@".
std::string hunkHeading(const TextHunk& hunk);

// The heading of an object: its kind, its type in parentheses, its owners and name.
std::string objectTitle(const ObjectDifference& object);

}  // namespace torvane
