#pragma once

#include <string>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// The full comparison as one JSON document with one record per difference. A byte of a
// module text that is not part of valid UTF-8 is written as the escape \udcXX, XX its value
// in hexadecimal (the lone low surrogates that Python's "surrogateescape" reads back as the byte).
std::string jsonReport(const FullComparison& comparison);
std::string jsonReport(const DirectoryComparison& comparison);

}  // namespace torvane
