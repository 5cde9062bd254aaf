#include "replace/TextReplacement.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr std::size_t kNoCharacter = std::string::npos;

// A character of a PL/SQL identifier: a letter, a digit, '_', '$' or '#'. Every character
// beyond ASCII counts as a letter, as the database character sets' letters do.
bool isIdentifierByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
         byte == '_' || byte == '$' || byte == '#' || byte >= 0x80;
}

// The bytes of the character that starts there: a whole UTF-8 sequence, or else one byte.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (at + length > text.size()) return 1;
  for (std::size_t next = 1; next < length; ++next)
    if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return 1;
  return length;
}

// A line upper-cased character by character, and for each byte of it where it stands in the
// line; a byte inside a character whose upper case is of another length stands nowhere, so
// that a match begins and ends only between stored characters.
struct FoldedLine {
  std::string upper;
  std::vector<std::size_t> origin;  // one more than upper: the line's end
};

FoldedLine fold(std::string_view line) {
  FoldedLine folded;
  folded.upper.reserve(line.size());
  folded.origin.reserve(line.size() + 1);
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = characterLength(line, at);
    const std::string upper = upperCased(std::string(line.substr(at, length)));
    const bool sameLength = upper.size() == length;
    for (std::size_t byte = 0; byte < upper.size(); ++byte)
      folded.origin.push_back(byte == 0 || sameLength ? at + byte : kNoCharacter);
    folded.upper += upper;
    at += length;
  }
  folded.origin.push_back(line.size());
  return folded;
}

struct Span {
  std::size_t begin;
  std::size_t end;
};

// No identifier character continues an identifier at either edge of the match.
bool standsAlone(std::string_view line, Span match) {
  if (isIdentifierByte(line[match.begin]) && match.begin > 0 && isIdentifierByte(line[match.begin - 1]))
    return false;
  return !(isIdentifierByte(line[match.end - 1]) && match.end < line.size() &&
           isIdentifierByte(line[match.end]));
}

// The matches in one line, leftmost first and never overlapping.
std::vector<Span> matchesIn(std::string_view line, const MatchRule& rule, const std::string& upperText) {
  std::optional<FoldedLine> folded;
  if (!rule.matchCase) folded = fold(line);
  const std::string_view haystack = folded ? std::string_view(folded->upper) : line;
  const std::string_view needle = folded ? std::string_view(upperText) : rule.text;
  std::vector<Span> matches;
  for (std::size_t from = 0; from + needle.size() <= haystack.size();) {
    const std::size_t found = haystack.find(needle, from);
    if (found == std::string_view::npos) break;
    const std::size_t end = found + needle.size();
    const Span match = folded ? Span{folded->origin[found], folded->origin[end]} : Span{found, end};
    if (match.begin != kNoCharacter && match.end != kNoCharacter &&
        (!rule.wholeWord || standsAlone(line, match))) {
      matches.push_back(match);
      from = end;
    } else {
      from = found + 1;
    }
  }
  return matches;
}

}  // namespace

TextChange replaceMatches(std::string_view text, const MatchRule& rule, std::string_view replacement) {
  TextChange change;
  if (rule.text.empty()) return change;
  const std::string upperText = rule.matchCase ? std::string() : upperCased(std::string(rule.text));
  change.text.reserve(text.size());
  int number = 1;
  for (std::size_t lineStart = 0;; ++number) {
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    const auto matches = matchesIn(line, rule, upperText);
    if (matches.empty()) {
      change.text += line;
    } else {
      std::string after;
      std::size_t kept = 0;
      for (const Span& match : matches) {
        after.append(line.substr(kept, match.begin - kept)).append(replacement);
        kept = match.end;
      }
      after += line.substr(kept);
      change.text += after;
      change.count += static_cast<int>(matches.size());
      change.lines.push_back({number, std::string(line), std::move(after)});
    }
    if (lineEnd == text.size()) break;
    change.text += '\n';
    lineStart = lineEnd + 1;
  }
  return change;
}

}  // namespace torvane
