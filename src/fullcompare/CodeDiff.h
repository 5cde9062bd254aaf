#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fullcompare/FullCompareOptions.h"
#include "fullcompare/FullDifferences.h"

namespace torvane::full {

// The lines of a text, seen in it: a final line break adds no empty line; NULL has none.
std::vector<std::string_view> splitLines(const std::optional<std::string>& text);

// What a line is compared by: the line itself, or without comments, blanks or case as the
// options say. Comments are followed across lines, so the keys of all lines come at once.
std::vector<std::string> comparisonKeys(const std::vector<std::string_view>& lines,
                                        const IgnoreOptions& ignore);

// Every line of both texts in order, as a shortest edit script turns Form A's into Form B's,
// lines that left one place for another marked as moved. Lines that hold nothing but
// comments and blanks are left out when comments are ignored.
std::vector<DiffLine> diffLines(const std::optional<std::string>& textA,
                                const std::optional<std::string>& textB, const IgnoreOptions& ignore);

// The changed runs of a diff with that many lines of context, merged where they overlap.
std::vector<TextHunk> hunksOf(const std::vector<DiffLine>& lines, int contextLines);

// The text difference of a PL/SQL or SQL property; nothing when the texts compare equal.
std::optional<TextDifference> diffCode(std::string property, const std::optional<std::string>& textA,
                                       const std::optional<std::string>& textB, const IgnoreOptions& ignore,
                                       int contextLines);

}  // namespace torvane::full
