#include "fullcompare/CodeDiff.h"

#include <algorithm>
#include <unordered_map>

#include <dtl/dtl.hpp>

#include "ui/UpperCase.h"

namespace torvane::full {

namespace {

// The carriage return counts as blank, because splitLines cuts at the line feed alone and leaves
// it at the end of a CRLF line.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Also true for an empty text.
bool allBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), isBlank); }

// The line without its comments; inComment carries an open /* */ to the next line.
std::string withoutComments(std::string_view line, bool& inComment) {
  std::string kept;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (inComment) {
      if (c == '*' && next == '/') {
        inComment = false;
        // Steps over the slash, which could otherwise open a new comment together with a following
        // star.
        ++i;
      }
      continue;
    }
    // Comment marks inside a literal are plain text, so 'a--b' is kept whole. A doubled quote
    // closes the literal and opens it again at once.
    if (inString) {
      kept += c;
      if (c == '\'') inString = false;
      continue;
    }
    if (c == '-' && next == '-') break;
    if (c == '/' && next == '*') {
      inComment = true;
      ++i;
      kept += ' ';
      continue;
    }
    if (c == '\'') inString = true;
    kept += c;
  }
  // What stood before a comment at the end of a line ends there.
  while (!kept.empty() && isBlank(kept.back())) kept.pop_back();
  return kept;
}

std::string withoutBlanks(std::string_view line) {
  std::string kept;
  for (char c : line)
    if (!isBlank(c)) kept += c;
  return kept;
}

// A line of one side that takes part in the diff: its number from 1 and its key's number.
struct KeptLine {
  int number;
  int key;
};

// Each key once, numbered; seen in both sides' keys, which outlive the table.
struct KeyTable {
  std::unordered_map<std::string_view, int> numbers;
  std::vector<std::string_view> keys;

  int numberOf(std::string_view key) {
    auto [it, fresh] = numbers.try_emplace(key, static_cast<int>(keys.size()));
    if (fresh) keys.push_back(key);
    return it->second;
  }
};

// The lines that take part in the diff, their keys numbered in the table; without one, only
// the lines, for a side diffed against nothing.
std::vector<KeptLine> keptLines(const std::vector<std::string_view>& keys, const IgnoreOptions& ignore,
                                KeyTable* table) {
  std::vector<KeptLine> kept;
  kept.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (ignore.comments && allBlank(keys[i])) continue;
    kept.push_back({static_cast<int>(i) + 1, table ? table->numberOf(keys[i]) : 0});
  }
  return kept;
}

std::vector<int> keySequence(const std::vector<KeptLine>& lines) {
  std::vector<int> sequence;
  sequence.reserve(lines.size());
  for (const auto& line : lines) sequence.push_back(line.key);
  return sequence;
}

// A line of the diff, its text seen in its side's text: copied only into the hunks that show it,
// since most lines of a changed text are not shown.
struct SeenLine {
  LineChange change = LineChange::Same;
  std::optional<int> lineA;
  std::optional<int> lineB;
  std::string_view text;
};

DiffLine shown(const DiffLine& line) { return line; }
DiffLine shown(const SeenLine& line) { return {line.change, line.lineA, line.lineB, std::string(line.text)}; }

// The keys of a side's lines: the lines themselves when no option changes them, else views of
// the keys made, which the caller keeps.
std::vector<std::string_view> keyViews(const std::vector<std::string_view>& lines,
                                       const IgnoreOptions& ignore, std::vector<std::string>& made) {
  if (!ignore.comments && !ignore.whitespace && !ignore.letterCase) return lines;
  made = comparisonKeys(lines, ignore);
  return {made.begin(), made.end()};
}

// A deleted and an inserted line of the same (non-blank) key are one line that moved.
void markMoves(std::vector<SeenLine>& lines, const std::vector<int>& keyOfLine, const KeyTable& table) {
  // By key number: the keys are numbered from 0 in the order they were met.
  std::vector<int> deleted(table.keys.size()), inserted(table.keys.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto key = static_cast<std::size_t>(keyOfLine[i]);
    if (lines[i].change == LineChange::Deleted) ++deleted[key];
    if (lines[i].change == LineChange::Inserted) ++inserted[key];
  }
  std::vector<int> awayLeft(table.keys.size()), hereLeft(table.keys.size());
  for (std::size_t key = 0; key < table.keys.size(); ++key) {
    if (deleted[key] == 0 || inserted[key] == 0 || allBlank(table.keys[key])) continue;
    awayLeft[key] = hereLeft[key] = std::min(deleted[key], inserted[key]);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto& line = lines[i];
    const auto key = static_cast<std::size_t>(keyOfLine[i]);
    if (line.change == LineChange::Deleted && awayLeft[key] > 0) {
      --awayLeft[key];
      line.change = LineChange::MovedAway;
    } else if (line.change == LineChange::Inserted && hereLeft[key] > 0) {
      --hereLeft[key];
      line.change = LineChange::MovedHere;
    }
  }
}

}  // namespace

std::vector<std::string_view> splitLines(const std::optional<std::string>& text) {
  std::vector<std::string_view> lines;
  if (!text) return lines;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> comparisonKeys(const std::vector<std::string_view>& lines,
                                        const IgnoreOptions& ignore) {
  std::vector<std::string> keys;
  keys.reserve(lines.size());
  bool inComment = false;
  for (const auto& line : lines) {
    std::string key = ignore.comments ? withoutComments(line, inComment) : std::string(line);
    if (ignore.whitespace) key = withoutBlanks(key);
    if (ignore.letterCase) key = upperCased(std::move(key));
    keys.push_back(std::move(key));
  }
  return keys;
}

namespace {

std::vector<SeenLine> seenLines(const std::optional<std::string>& textA,
                                const std::optional<std::string>& textB, const IgnoreOptions& ignore) {
  const auto linesA = splitLines(textA);
  const auto linesB = splitLines(textB);
  std::vector<std::string> madeA, madeB;
  const auto keysA = keyViews(linesA, ignore, madeA);
  const auto keysB = keyViews(linesB, ignore, madeB);
  // Against a side without lines every line of the other is deleted or inserted, in order, and
  // none moved: no edit script to seek.
  if (linesA.empty() || linesB.empty()) {
    std::vector<SeenLine> lines;
    for (const auto& kept : keptLines(keysA, ignore, nullptr))
      lines.push_back({LineChange::Deleted, kept.number, std::nullopt,
                       linesA[static_cast<std::size_t>(kept.number - 1)]});
    for (const auto& kept : keptLines(keysB, ignore, nullptr))
      lines.push_back({LineChange::Inserted, std::nullopt, kept.number,
                       linesB[static_cast<std::size_t>(kept.number - 1)]});
    return lines;
  }
  KeyTable table;
  const auto keptA = keptLines(keysA, ignore, &table);
  const auto keptB = keptLines(keysB, ignore, &table);

  dtl::Diff<int, std::vector<int>> diff(keySequence(keptA), keySequence(keptB));
  diff.compose();

  std::vector<SeenLine> lines;
  std::vector<int> keyOfLine;
  for (const auto& [key, info] : diff.getSes().getSequence()) {
    SeenLine line;
    if (info.type == dtl::SES_COMMON || info.type == dtl::SES_DELETE) {
      const auto& kept = keptA[static_cast<std::size_t>(info.beforeIdx - 1)];
      line.lineA = kept.number;
      line.text = linesA[static_cast<std::size_t>(kept.number - 1)];
    }
    if (info.type == dtl::SES_COMMON || info.type == dtl::SES_ADD) {
      const auto& kept = keptB[static_cast<std::size_t>(info.afterIdx - 1)];
      line.lineB = kept.number;
      if (info.type == dtl::SES_ADD) line.text = linesB[static_cast<std::size_t>(kept.number - 1)];
    }
    line.change = info.type == dtl::SES_COMMON   ? LineChange::Same
                  : info.type == dtl::SES_DELETE ? LineChange::Deleted
                                                 : LineChange::Inserted;
    lines.push_back(line);
    keyOfLine.push_back(key);
  }
  markMoves(lines, keyOfLine, table);
  return lines;
}

template <class Line>
std::vector<TextHunk> hunksFrom(const std::vector<Line>& lines, int contextLines) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].change != LineChange::Same) changed.push_back(i);

  std::vector<TextHunk> hunks;
  const auto context = static_cast<std::size_t>(std::max(contextLines, 0));
  std::size_t next = 0;
  while (next < changed.size()) {
    const std::size_t first = changed[next] >= context ? changed[next] - context : 0;
    std::size_t last = changed[next];
    while (next + 1 < changed.size() && changed[next + 1] - last <= 2 * context + 1) last = changed[++next];
    ++next;
    const std::size_t end = std::min(lines.size(), last + context + 1);

    TextHunk hunk;
    int beforeA = 0, beforeB = 0;
    for (std::size_t i = 0; i < first; ++i) {
      if (lines[i].lineA) beforeA = *lines[i].lineA;
      if (lines[i].lineB) beforeB = *lines[i].lineB;
    }
    hunk.lines.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) hunk.lines.push_back(shown(lines[i]));
    for (const auto& line : hunk.lines) {
      if (line.lineA && hunk.countA++ == 0) hunk.startA = *line.lineA;
      if (line.lineB && hunk.countB++ == 0) hunk.startB = *line.lineB;
    }
    if (hunk.countA == 0) hunk.startA = beforeA;
    if (hunk.countB == 0) hunk.startB = beforeB;
    hunks.push_back(std::move(hunk));
  }
  return hunks;
}

}  // namespace

std::vector<DiffLine> diffLines(const std::optional<std::string>& textA,
                                const std::optional<std::string>& textB, const IgnoreOptions& ignore) {
  std::vector<DiffLine> lines;
  for (const auto& line : seenLines(textA, textB, ignore)) lines.push_back(shown(line));
  return lines;
}

std::vector<TextHunk> hunksOf(const std::vector<DiffLine>& lines, int contextLines) {
  return hunksFrom(lines, contextLines);
}

std::optional<TextDifference> diffCode(std::string property, const std::optional<std::string>& textA,
                                       const std::optional<std::string>& textB, const IgnoreOptions& ignore,
                                       int contextLines) {
  if (textA == textB) return std::nullopt;
  auto hunks = hunksFrom(seenLines(textA, textB, ignore), contextLines);
  if (hunks.empty()) return std::nullopt;
  return TextDifference{std::move(property), std::nullopt, std::move(hunks)};
}

}  // namespace torvane::full
