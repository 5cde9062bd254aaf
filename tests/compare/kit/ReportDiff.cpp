/*
 * Turns two unequal reports into a short text for a failed test: the first line where they part,
 * up to three shared lines before it and up to four lines of each report from there on.
 */
#include "kit/ReportDiff.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace torvane::testing {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string reportDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  const auto want = linesOf(expected);
  const auto got = linesOf(actual);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream out;
  out << "reports part at line " << line + 1 << " (expected " << want.size() << " lines, got " << got.size()
      << ")\n";
  const std::size_t from = line >= 3 ? line - 3 : 0;
  for (std::size_t i = from; i < line; ++i) out << "  " << want[i] << "\n";
  for (std::size_t i = line; i < std::min(want.size(), line + 4); ++i) out << "- [" << want[i] << "]\n";
  for (std::size_t i = line; i < std::min(got.size(), line + 4); ++i) out << "+ [" << got[i] << "]\n";
  // getline drops the line break, so "a" and "a\n" both split into one line "a". No line differs
  // then, and without this note the output would show no cause.
  if (want.size() == got.size() && line == want.size()) out << "(they differ in the final line break)\n";
  return out.str();
}

}  // namespace torvane::testing
