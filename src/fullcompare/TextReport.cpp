/*
 * Renders comparisons as text, in full or in brief, for one pair of modules or for a directory of
 * pairs. The full report of a pair runs from paths and notes through each object's differences to
 * a summary, and the directory report strings these together before listing what was not paired or
 * not compared. The brief report of a pair keeps just the object headings, built by the same
 * headingOf, so both forms name an object alike. Helpers append to one output string, so the order
 * of calls is the order of the text.
 */
#include "fullcompare/TextReport.h"

#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include "forms/NullText.h"
#include "fullcompare/InvisibleCharacters.h"
#include "ui/ByteEscape.h"

namespace torvane {

namespace {

constexpr std::string_view kPropertyIndent = "    ";
constexpr std::string_view kValueIndent = "        ";
// A minimum, not a limit: a longer number is written whole and pushes the rest of its row to the
// right.
constexpr int kLineNumberWidth = 5;

struct LineMarker {
  LineChange change;
  char marker;
};

constexpr std::array<LineMarker, 5> kMarkers = {{
    {LineChange::Same, ' '},
    {LineChange::Deleted, '-'},
    {LineChange::Inserted, '+'},
    {LineChange::MovedAway, '<'},
    {LineChange::MovedHere, '>'},
}};

// A LineChange without an entry in kMarkers comes out as '?', so a new one needs its entry there.
char markerOf(LineChange change) {
  for (const auto& entry : kMarkers)
    if (entry.change == change) return entry.marker;
  return '?';
}

// A line number right-aligned in its column, blank for a side without the line.
void appendPadded(std::string& out, const std::optional<int>& number) {
  char digits[16];
  // Without a number, end stays at the start of the buffer, the size is 0 and the column is five
  // blanks. The number 42 gets three blanks before it.
  const char* end = number ? std::to_chars(std::begin(digits), std::end(digits), *number).ptr : digits;
  const auto size = static_cast<std::size_t>(end - digits);
  // The test also keeps the unsigned subtraction from wrapping round for a number wider than the
  // column.
  if (size < kLineNumberWidth) out.append(kLineNumberWidth - size, ' ');
  out.append(digits, size);
}

// A value over several lines keeps its indentation on each; a character that does not show is
// named in its place.
void appendValue(std::string& out, std::string_view label, const std::optional<std::string>& value) {
  out += kValueIndent;
  out += label;
  const std::string text = value ? withInvisiblesShown(*value) : std::string(kNullText);
  for (char c : text) {
    out += c;
    // Further lines start under the first character of the value: with the label "Form A: " that
    // is 8 blanks of indent plus 8 for the label.
    if (c == '\n') out.append(kValueIndent).append(label.size(), ' ');
  }
  out += '\n';
}

// New and deleted objects return at once, so a move is reported for a Changed object alone. One
// with differing properties that also moved reads "CHANGED, MOVED from 2 to 5"; one that just
// moved drops the first part and the comma.
std::string statusText(const ObjectDifference& object) {
  std::string status;
  switch (object.status) {
    case ObjectStatus::New:
      return "NEW";
    case ObjectStatus::Deleted:
      return "DELETED";
    case ObjectStatus::Changed:
      if (!object.properties.empty() || !object.texts.empty()) status = "CHANGED";
      break;
  }
  if (object.move) {
    if (!status.empty()) status += ", ";
    status += "MOVED from " + std::to_string(object.move->from) + " to " + std::to_string(object.move->to);
  }
  return status;
}

void appendHunk(std::string& out, const TextHunk& hunk) {
  out += kValueIndent;
  out += hunkHeading(hunk) + '\n';
  for (const auto& line : hunk.lines) {
    out += kValueIndent;
    out += markerOf(line.change);
    appendPadded(out, line.lineA);
    appendPadded(out, line.lineB);
    out += "  ";
    out += withInvisiblesShown(line.text);
    out += '\n';
  }
}

std::string headingOf(const ObjectDifference& object) {
  return withInvisiblesShown(objectTitle(object)) + " *** " + statusText(object) + " ***\n";
}

void appendObject(std::string& out, const ObjectDifference& object) {
  out += '\n' + headingOf(object);
  // What a new or deleted object holds has a value on its own side only.
  for (const auto& property : object.properties) {
    out += std::string(kPropertyIndent) + property.property + '\n';
    if (object.status != ObjectStatus::New) appendValue(out, "Form A: ", property.formA);
    if (object.status != ObjectStatus::Deleted) appendValue(out, "Form B: ", property.formB);
  }
  for (const auto& text : object.texts) {
    out += std::string(kPropertyIndent) + text.property + '\n';
    for (const auto& hunk : text.hunks) appendHunk(out, hunk);
  }
}

// All four counts are plain ints, so arguments in the wrong order would still compile; keep to
// changed, new, deleted, moved.
std::string countsText(int changed, int added, int deleted, int moved) {
  return std::to_string(changed) + " changed, " + std::to_string(added) + " new, " + std::to_string(deleted) +
         " deleted, " + std::to_string(moved) + " moved";
}

void appendSummary(std::string& out, const FullComparison& comparison) {
  // The list of objects decides this, not the counts, and notes written earlier do not prevent it.
  if (comparison.objects.empty()) {
    out += "\nNo differences.\n";
    return;
  }
  KindCount total;
  for (const auto& count : comparison.counts) {
    total.changed += count.changed;
    total.added += count.added;
    total.deleted += count.deleted;
    total.moved += count.moved;
  }
  // The totals over all kinds come first, then a line for each kind in the order of
  // comparison.counts.
  out += "\nSummary: " + countsText(total.changed, total.added, total.deleted, total.moved) + '\n';
  for (const auto& count : comparison.counts)
    out += std::string(kPropertyIndent) + count.kind + ": " +
           countsText(count.changed, count.added, count.deleted, count.moved) + '\n';
}

std::string notCompared(const std::string& path, const std::string& reason) {
  return "Not compared: " + path + " (" + reason + ")\n";
}

}  // namespace

std::string hunkHeading(const TextHunk& hunk) {
  return "@@ Form A " + std::to_string(hunk.startA) + "," + std::to_string(hunk.countA) + " Form B " +
         std::to_string(hunk.startB) + "," + std::to_string(hunk.countB) + " @@";
}

// Kind K, subtype S, owners B and C and name N give "K (S) B.C.N"; without a subtype the brackets
// go too. The title is returned raw, and headingOf and moduleText pass it through
// withInvisiblesShown.
std::string objectTitle(const ObjectDifference& object) {
  std::string title = object.kind;
  if (!object.subtype.empty()) title += " (" + object.subtype + ")";
  title += ' ';
  for (const auto& owner : object.owners) title += owner.name + '.';
  return title + object.name;
}

std::string textReport(const FullComparison& comparison) {
  std::string out = "Form A: " + withControlsEscaped(comparison.pathA) +
                    "\nForm B: " + withControlsEscaped(comparison.pathB) + '\n';
  for (const auto& note : comparison.notes) out += "Note: " + note + '\n';
  for (const auto& object : comparison.objects) appendObject(out, object);
  appendSummary(out, comparison);
  return out;
}

std::string textReport(const DirectoryComparison& comparison) {
  std::string out;
  for (const auto& pair : comparison.pairs) {
    // A blank line goes between pairs, not before the first.
    if (!out.empty()) out += '\n';
    out += textReport(pair);
  }
  if (!comparison.onlyInA.empty() || !comparison.onlyInB.empty() || !comparison.errors.empty() ||
      !comparison.skipped.empty())
    out += '\n';
  for (const auto& path : comparison.onlyInA) out += "Only in Form A: " + withControlsEscaped(path) + '\n';
  for (const auto& path : comparison.onlyInB) out += "Only in Form B: " + withControlsEscaped(path) + '\n';
  for (const auto& error : comparison.errors)
    out += notCompared(withControlsEscaped(error.path), error.reason);
  for (const auto& file : comparison.skipped) out += notCompared(withControlsEscaped(file.path), file.reason);
  return out;
}

// Modules without differences give an empty string, with no "No differences." line as in the full
// report.
std::string briefReport(const FullComparison& comparison) {
  std::string out;
  for (const auto& object : comparison.objects) out += headingOf(object);
  return out;
}

// Pairs without differences leave no line, and neither do errors or skipped files, so an empty
// result does not show that every pair was compared.
std::string briefReport(const DirectoryComparison& comparison) {
  std::string out;
  for (const auto& pair : comparison.pairs)
    if (!pair.objects.empty()) out += "Differ: " + pair.pathA + '\n';
  for (const auto& path : comparison.onlyInA) out += "Only in A: " + path + '\n';
  for (const auto& path : comparison.onlyInB) out += "Only in B: " + path + '\n';
  return out;
}

}  // namespace torvane
