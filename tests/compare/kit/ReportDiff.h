#pragma once

#include <string>

namespace torvane::testing {

// Where two reports part, line by line, with the lines on either side; empty when equal.
std::string reportDifference(const std::string& expected, const std::string& actual);

}  // namespace torvane::testing
