#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// What a replacement looks for.
struct MatchRule {
  std::string_view text;   // holds no line break
  bool matchCase = false;  // as typed; otherwise upper-cased, as Find compares
  bool wholeWord = false;  // only where no identifier character touches an identifier edge
};

// One line that a replacement changed, numbered from 1.
struct ChangedLine {
  int number;
  std::string before;
  std::string after;
};

// A text after a replacement: the new text, how many matches were replaced, and the lines
// that changed, in order. A count of 0 leaves the text as it was.
struct TextChange {
  std::string text;
  int count = 0;
  std::vector<ChangedLine> lines;
};

// Replaces every match of the rule in the text with the replacement as typed: found line by
// line on the stored characters, leftmost first, never overlapping.
TextChange replaceMatches(std::string_view text, const MatchRule& rule, std::string_view replacement);

}  // namespace torvane
