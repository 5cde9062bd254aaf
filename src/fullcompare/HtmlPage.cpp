/*
 * Writes the comparison of two modules, or of two directories, as one HTML page with its styles
 * inline and no script. The parts append to a single string in page order: the head, the paths,
 * for directories a table of the pairs, then for each pair its notes, counts and objects by kind,
 * down to property tables and side-by-side hunks. Names, values, lines and paths are escaped on
 * their way into the markup. One PageIds object serves a whole page; it needs the total of changes
 * beforehand and hands out numbers in the order the sections are written.
 */
#include "fullcompare/HtmlPage.h"

#include <dtl/dtl.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/NullText.h"
#include "fullcompare/InvisibleCharacters.h"
#include "fullcompare/TextReport.h"
#include "ui/ByteEscape.h"
#include "ui/Utf8Character.h"

namespace torvane {
namespace {

// A module is outside input: nothing may run, load or be fetched, whatever the page shows.
constexpr std::string_view contentSecurityPolicy =
    "default-src 'none'; style-src 'unsafe-inline'; img-src 'none'; form-action 'none'; base-uri 'none'";

// The class and data-status names here are repeated as literals in the functions below, so a
// rename has to be made in both places. The string is raw, so \2192 and \2190 reach the browser as
// CSS escapes for arrows; the first space after each ends the escape and only the second is shown.
constexpr std::string_view styleSheet = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 14px; color: #1f2328; margin: 1.5em; }
h1 { font-size: 1.4em; margin: 0 0 .6em 0; }
table { border-collapse: collapse; }
.paths th { text-align: left; padding: 2px 1em 2px 0; color: #57606a; font-weight: normal; }
.paths td { font-family: "DejaVu Sans Mono", monospace; }
.layout { margin-top: 1em; }
@media screen and (min-width: 1280px) {
  .layout { display: grid; grid-template-columns: max-content minmax(0, 1fr); gap: 1em; align-items: start; }
  .layout > aside { position: sticky; top: .5em; }
}
.counts { margin: 0 0 1em 0; font-size: 13px; }
.counts th, .counts td { border: 1px solid #d0d7de; padding: 2px 8px; }
.counts td.n { text-align: right; font-variant-numeric: tabular-nums; }
.counts td.zero { color: #afb8c1; }
.counts thead th, .counts tr.total td { background: #f6f8fa; font-weight: bold; }
.note { color: #9a6700; }
.identical { color: #1a7f37; font-weight: bold; }
details { margin: .4em 0; }
details.kind { border: 1px solid #d0d7de; border-radius: 6px; padding: .3em .8em; }
details.kind > summary { font-weight: bold; font-size: 1.1em; cursor: pointer; }
details.object { border-left: 4px solid #d0d7de; padding: .1em .6em; margin-left: .4em; }
details.object > summary { cursor: pointer; font-family: "DejaVu Sans Mono", monospace; }
details.object[data-status="new"] { border-left-color: #1a7f37; }
details.object[data-status="deleted"] { border-left-color: #cf222e; }
details.object[data-status="changed"] { border-left-color: #9a6700; }
details.object[data-status="moved"] { border-left-color: #0969da; }
.status { display: inline-block; min-width: 6em; font-weight: bold; font-family: "DejaVu Sans", sans-serif; }
.status.new { color: #1a7f37; } .status.deleted { color: #cf222e; }
.status.changed { color: #9a6700; } .status.moved { color: #0969da; }
.move { color: #0969da; margin-left: 1em; font-family: "DejaVu Sans", sans-serif; }
.subtype { color: #57606a; margin-left: 1em; font-family: "DejaVu Sans", sans-serif; font-size: .9em; }
.props { margin: .4em 0 .6em 0; }
.props th, .props td { border: 1px solid #d0d7de; padding: 2px 8px; vertical-align: top; text-align: left; }
.props th { white-space: nowrap; }
.props thead th { background: #f6f8fa; }
.props td { font-family: "DejaVu Sans Mono", monospace; white-space: pre-wrap; overflow-wrap: anywhere; }
.props td.a { background: #ffebe9; } .props td.b { background: #e6ffec; }
.null { color: #8c959f; font-style: italic; }
.ctl { color: #8250df; font-weight: bold; }
.text-name { margin: .6em 0 .2em 0; font-weight: bold; }
.hunk { width: 100%; table-layout: fixed; margin-bottom: .6em; font-family: "DejaVu Sans Mono", monospace;
        font-size: 12.5px; border: 1px solid #d0d7de; }
.hunk col.num { width: 3.5em; }
.hunk th { background: #ddf4ff; color: #57606a; text-align: left; font-weight: normal; padding: 2px 8px; }
.hunk td { padding: 0 6px; white-space: pre-wrap; overflow-wrap: anywhere; vertical-align: top; tab-size: 4; }
.hunk td.none { background: #f6f8fa; }
.hunk td.num { color: #8c959f; text-align: right; user-select: none; white-space: nowrap; }
.hunk td.del { background: #ffebe9; } .hunk td.ins { background: #e6ffec; }
.hunk td.away, .hunk td.here { background: #ddf4ff; }
.hunk td.away::before { content: "moved \2192  "; color: #0969da; }
.hunk td.here::before { content: "moved \2190  "; color: #0969da; }
.hunk del { background: #ffc1c0; text-decoration: none; } .hunk ins { background: #abf2bc; text-decoration: none; }
.invisible { background: #fff8c5; color: #cf222e; font-weight: bold; }
details.pair > summary > h2 { display: inline; font-size: 1.15em; }
.nav { margin-left: 1em; font-family: "DejaVu Sans", sans-serif; font-size: .85em; }
.nav a, .counts a, .pairs a { color: #0969da; text-decoration: none; margin-right: .6em; }
.pairs { margin: 0 0 1em 0; font-size: 13px; }
.pairs th, .pairs td { border: 1px solid #d0d7de; padding: 2px 8px; text-align: left; }
.pairs thead th { background: #f6f8fa; }
.pairs td.path { font-family: "DejaVu Sans Mono", monospace; }
.only li { font-family: "DejaVu Sans Mono", monospace; }
@media print {
  body { margin: 0; font-size: 10pt; }
  details.kind { border: none; padding: 0; }
  summary { list-style: none; }
  summary::-webkit-details-marker { display: none; }
  details.object, .hunk tr { break-inside: avoid; }
}
)";

// Escapes a module's text for the page. A byte that is not UTF-8 is read as Latin-1, as the
// exports that hold such bytes were written; a control character is shown as \xNN.
void appendEscaped(std::string& out, std::string_view text, bool markControls = true) {
  // Each branch takes what it has handled off the front of the view. The order of the tests
  // matters: an invisible character is looked for first, since a longer one would otherwise be
  // copied unmarked by the branch for multi-byte characters.
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    const auto character = utf8CharacterAt(text);
    // A character that changes how the text reads without showing itself is named and marked.
    if (const auto invisible = invisibleCharacterAt(text)) {
      const std::string name = characterName(invisible->code);
      // Without markControls the bracketed name stands alone, for places such as the title and
      // attribute values where a span cannot be an element.
      out += markControls ? "<span class=\"invisible\" title=\"" + name + "\">[" + name + "]</span>"
                          : "[" + name + "]";
      text.remove_prefix(invisible->length);
      continue;
    }
    if (!character) {
      // The top two bits of the byte go into the lead byte and the low six into the second: 0xE9
      // becomes 0xC3 0xA9. Only this one byte is consumed, so the next is judged afresh.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
      text.remove_prefix(1);
      continue;
    }
    if (character->length > 1) {
      // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none can be mistaken
      // for markup and the whole sequence is copied.
      out.append(text.substr(0, character->length));
      text.remove_prefix(character->length);
      continue;
    }
    // Only single-byte characters get this far. Both quotes are escaped as well, because the
    // result is also placed inside quoted attributes.
    switch (byte) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      // A tab is below 0x20 and would be written as hex by the default branch. A line feed has no
      // case of its own, so a caller that wants real line breaks must split the text first, as
      // appendValueCell does.
      case '\t':
        out += '\t';
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          if (markControls) out += "<span class=\"ctl\">";
          out += hexEscape(byte);
          if (markControls) out += "</span>";
        } else {
          out += static_cast<char>(byte);
        }
    }
    text.remove_prefix(1);
  }
}

// The string form of appendEscaped, for building with +. Pass false for markControls where the
// result goes into an attribute or the title.
std::string escaped(std::string_view text, bool markControls = true) {
  std::string out;
  appendEscaped(out, text, markControls);
  return out;
}

// Owners are joined in their stored order: owners BLOCK and ITEM with the object TRIG give
// "BLOCK.ITEM.TRIG", and an object without owners gives its name alone. The result is not escaped
// yet.
std::string objectPath(const ObjectDifference& object) {
  std::string path;
  for (const OwnerName& owner : object.owners) path += owner.name + ".";
  return path + object.name;
}

// Both views point at string literals, so a copy stays valid after the object is gone. They are
// written into the markup unescaped and must remain plain words.
struct StatusShown {
  std::string_view name;   // the class and data-status of its section
  std::string_view label;  // its heading's first word
};

// The status shown for an object; one that only moved is shown as moved.
StatusShown statusShown(const ObjectDifference& object) {
  switch (object.status) {
    case ObjectStatus::New:
      return {"new", "NEW"};
    case ObjectStatus::Deleted:
      return {"deleted", "DELETED"};
    case ObjectStatus::Changed:
      break;
  }
  // Any property or text difference outweighs the move: an object that moved and also changed is
  // labelled CHANGED, and appendObject tells its positions beside the name.
  if (object.move && object.properties.empty() && object.texts.empty()) return {"moved", "MOVED"};
  return {"changed", "CHANGED"};
}

// The side becomes the cell's class, "a" or "b", which gives its colour. A missing value is shown
// as the null text while an empty string leaves the cell empty, so the two can be told apart.
void appendValueCell(std::string& out, const std::optional<std::string>& value, std::string_view side) {
  out += "<td class=\"";
  out += side;
  out += "\">";
  if (value) {
    // A line break is shown as one (the cell keeps its white space); other controls as \xNN.
    std::string_view text = *value;
    // Splits at line feeds because appendEscaped would turn them into hex. For "x\ny" the loop
    // writes "x" and the break, and "y" is left for the call below; after a final break the rest
    // is empty and adds nothing.
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      appendEscaped(out, text.substr(0, end));
      out += '\n';
      text.remove_prefix(end + 1);
    }
    appendEscaped(out, text);
  } else {
    out += "<span class=\"null\">";
    out += kNullText;
    out += "</span>";
  }
  out += "</td>";
}

void appendProperties(std::string& out, const std::vector<PropertyDifference>& properties) {
  // Without this an object with only text differences or a move would get a table of headings and
  // no rows.
  if (properties.empty()) return;
  out +=
      "<table class=\"props\"><thead><tr><th>Property</th><th>Form A</th><th>Form "
      "B</th></tr></thead><tbody>\n";
  for (const PropertyDifference& property : properties) {
    out += "<tr><th>";
    appendEscaped(out, property.property);
    out += "</th>";
    appendValueCell(out, property.formA, "a");
    appendValueCell(out, property.formB, "b");
    out += "</tr>\n";
  }
  out += "</tbody></table>\n";
}

// Words, runs of blanks and single other characters: the units a changed line is marked in.
std::vector<std::string> tokens(std::string_view line) {
  // Bytes from 0x80 up count as word characters, so a UTF-8 sequence is never cut between two
  // tokens and each token can be escaped on its own. The parameter is unsigned because
  // std::isalnum is undefined for negative values other than EOF.
  auto isWord = [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
  };
  auto isBlank = [](unsigned char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> out;
  std::size_t i = 0;
  // Each token takes at least one byte, and the tokens joined give the line again: "x := a1;"
  // becomes "x", " ", ":", "=", " ", "a1" and ";".
  while (i < line.size()) {
    const auto first = static_cast<unsigned char>(line[i]);
    std::size_t end = i + 1;
    if (isWord(first)) {
      while (end < line.size() && isWord(static_cast<unsigned char>(line[end]))) ++end;
    } else if (isBlank(first)) {
      while (end < line.size() && isBlank(static_cast<unsigned char>(line[end]))) ++end;
    }
    out.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return out;
}

// The two lines of a changed pair, each with the words that the other lacks marked.
std::pair<std::string, std::string> markedPair(std::string_view lineA, std::string_view lineB) {
  const std::vector<std::string> a = tokens(lineA);
  const std::vector<std::string> b = tokens(lineB);
  dtl::Diff<std::string, std::vector<std::string>> diff(a, b);
  // compose() has to run before the edit script is read, since it is what fills it.
  diff.compose();
  std::string markedA;
  std::string markedB;
  // Common tokens go to both sides, deleted ones only to A and added ones only to B, so each
  // result still holds its whole line. For "a := 1;" and "a := 2;" only "1" is wrapped in del and
  // only "2" in ins.
  for (const auto& [token, info] : diff.getSes().getSequence()) {
    switch (info.type) {
      case dtl::SES_COMMON:
        appendEscaped(markedA, token);
        appendEscaped(markedB, token);
        break;
      case dtl::SES_DELETE:
        markedA += "<del>" + escaped(token) + "</del>";
        break;
      case dtl::SES_ADD:
        markedB += "<ins>" + escaped(token) + "</ins>";
        break;
    }
  }
  return {markedA, markedB};
}

// A line without a number on the asked side gives an empty text, and its number cell stays blank.
std::string lineNumber(const std::optional<int>& number) { return number ? std::to_string(*number) : ""; }

// Both texts are written as they are, so they must come escaped or marked. The left cell takes its
// number from lineA and the right one from lineB; a null line gives an unnumbered cell of class
// "none".
void appendRow(std::string& out, const DiffLine* left, std::string_view leftText, const DiffLine* right,
               std::string_view rightText) {
  auto cellClass = [](const DiffLine* line) -> std::string_view {
    if (line == nullptr) return "none";
    switch (line->change) {
      case LineChange::Same:
        return "same";
      case LineChange::Deleted:
        return "del";
      case LineChange::Inserted:
        return "ins";
      case LineChange::MovedAway:
        return "away";
      case LineChange::MovedHere:
        return "here";
    }
    return "";
  };
  out += "<tr><td class=\"num\">";
  out += left ? lineNumber(left->lineA) : "";
  out += "</td><td class=\"";
  out += cellClass(left);
  out += "\">";
  out += leftText;
  out += "</td><td class=\"num\">";
  out += right ? lineNumber(right->lineB) : "";
  out += "</td><td class=\"";
  out += cellClass(right);
  out += "\">";
  out += rightText;
  out += "</td></tr>\n";
}

// Whatever is not on the left is taken as a line of the right side, Same included, so common lines
// have to be sorted out before this is asked.
bool leftSide(LineChange change) { return change == LineChange::Deleted || change == LineChange::MovedAway; }

// A hunk side by side: common lines on both sides, the removed lines of a run of changes beside
// its added lines, a changed pair with its changed words marked.
void appendHunk(std::string& out, const TextHunk& hunk) {
  out += "<table class=\"hunk\"><colgroup><col class=\"num\"><col><col class=\"num\"><col></colgroup>\n";
  out += "<tr><th colspan=\"4\">" + hunkHeading(hunk) + "</th></tr>\n";
  const std::vector<DiffLine>& lines = hunk.lines;
  std::size_t i = 0;
  // Both ways through the loop advance i: a common line by one, and a run by at least the changed
  // line that it starts with.
  while (i < lines.size()) {
    if (lines[i].change == LineChange::Same) {
      const std::string text = escaped(lines[i].text);
      // The same line is passed for both sides, so the row shows its number in A and its number in
      // B.
      appendRow(out, &lines[i], text, &lines[i], text);
      ++i;
      continue;
    }
    // The run of changed lines up to the next common one, whichever side each comes from.
    std::vector<const DiffLine*> removed;
    // These point into hunk.lines, which is not altered while they are in use.
    std::vector<const DiffLine*> added;
    for (; i < lines.size() && lines[i].change != LineChange::Same; ++i) {
      (leftSide(lines[i].change) ? removed : added).push_back(&lines[i]);
    }
    // Lines are paired by their position in the run, not by likeness: with three removed and one
    // added, the first row holds both and the next two have nothing on the right.
    for (std::size_t row = 0; row < std::max(removed.size(), added.size()); ++row) {
      const DiffLine* left = row < removed.size() ? removed[row] : nullptr;
      const DiffLine* right = row < added.size() ? added[row] : nullptr;
      // Words are compared only where a deletion stands beside an insertion. A moved line merely
      // shares the row with its neighbour, so marking words between the two would mean nothing.
      if (left && right && left->change == LineChange::Deleted && right->change == LineChange::Inserted) {
        const auto [markedA, markedB] = markedPair(left->text, right->text);
        appendRow(out, left, markedA, right, markedB);
      } else {
        appendRow(out, left, left ? escaped(left->text) : "", right, right ? escaped(right->text) : "");
      }
    }
  }
  out += "</table>\n";
}

// The ids of one page, numbered in page order: a pair's section "p1", a kind's "k1", a change
// "c1". The counts link to the kinds' sections, and each change to the one before and after it,
// across the pairs of a directory's page.
class PageIds {
 public:
  // The total is needed from the start, because the "next" link of a change is written before the
  // following change exists on the page.
  explicit PageIds(std::size_t changes) : changes_(changes) {}
  std::string nextPair() { return "p" + std::to_string(++pairs_); }
  std::string nextKind() { return "k" + std::to_string(++kinds_); }
  // Numbers start at 1 and must be taken once for each object written, so that the last one equals
  // changes().
  std::size_t nextChange() { return ++change_; }
  std::size_t changes() const { return changes_; }

 private:
  std::size_t changes_;
  std::size_t pairs_ = 0;
  std::size_t kinds_ = 0;
  std::size_t change_ = 0;
};

// Builds both the id of a change and the links to it, which keeps the two in the same form.
std::string changeId(std::size_t number) { return "c" + std::to_string(number); }

// Plain anchors to the change before and the one after, where there are such.
void appendChangeLinks(std::string& out, std::size_t number, std::size_t changes) {
  out += "<span class=\"nav\">";
  // Of three changes, the first gets only "next", the second both links and the third only
  // "previous"; a sole change gets an empty span.
  if (number > 1) out += "<a href=\"#" + changeId(number - 1) + "\">previous</a>";
  if (number < changes) out += "<a href=\"#" + changeId(number + 1) + "\">next</a>";
  out += "</span>";
}

void appendObject(std::string& out, const ObjectDifference& object, PageIds& ids) {
  const StatusShown status = statusShown(object);
  // Taken once and kept, as the id and the links both need it; a second call would skip a number
  // and leave a link without its target.
  const std::size_t number = ids.nextChange();
  out += "<details class=\"object\" id=\"" + changeId(number) + "\" data-status=\"";
  out += status.name;
  out += "\" open><summary><span class=\"status ";
  out += status.name;
  out += "\">";
  out += status.label;
  out += "</span>";
  // The kind is its section's heading; only a subtype is said again.
  appendEscaped(out, objectPath(object));
  if (!object.subtype.empty()) {
    out += "<span class=\"subtype\">";
    appendEscaped(out, object.subtype);
    out += "</span>";
  }
  if (object.move) {
    out += "<span class=\"move\">moved from position " + std::to_string(object.move->from) + " to " +
           std::to_string(object.move->to) + "</span>";
  }
  appendChangeLinks(out, number, ids.changes());
  out += "</summary>\n";
  appendProperties(out, object.properties);
  for (const TextDifference& text : object.texts) {
    out += "<div class=\"text-name\">";
    appendEscaped(out, text.property);
    out += "</div>\n";
    for (const TextHunk& hunk : text.hunks) appendHunk(out, hunk);
  }
  out += "</details>\n";
}

void appendCountCells(std::string& out, const KindCount& count) {
  // The order has to match the headings that appendCounts writes: Changed, New, Deleted, Moved.
  // Zeros get a class of their own so that they can be shown paler.
  for (int n : {count.changed, count.added, count.deleted, count.moved}) {
    out += n == 0 ? "<td class=\"n zero\">" : "<td class=\"n\">";
    out += std::to_string(n) + "</td>";
  }
}

// The counts per kind, each kind linked to its section.
void appendCounts(std::string& out, const std::vector<KindCount>& counts,
                  const std::vector<std::string>& kinds, const std::vector<std::string>& kindIds) {
  out +=
      "<table class=\"counts\"><thead><tr><th>Kind</th><th>Changed</th><th>New</th><th>Deleted</th>"
      "<th>Moved</th></tr></thead><tbody>\n";
  // Only the numbers of this sum are used; the total row writes its own label.
  KindCount total{"Total"};
  for (const KindCount& count : counts) {
    // kinds and kindIds run in parallel, so a position found in one is the index of the id in the
    // other. A kind that is counted but has no section stays plain text instead of linking
    // nowhere.
    const auto section = std::find(kinds.begin(), kinds.end(), count.kind);
    const std::string name = escaped(count.kind);
    // The kind is escaped a second time without markup, because an attribute value cannot hold the
    // span that the cell may contain.
    out += "<tr data-kind=\"" + escaped(count.kind, false) + "\"><td>";
    out += section == kinds.end()
               ? name
               : "<a href=\"#" + kindIds[static_cast<std::size_t>(section - kinds.begin())] + "\">" + name +
                     "</a>";
    out += "</td>";
    appendCountCells(out, count);
    out += "</tr>\n";
    total.changed += count.changed;
    total.added += count.added;
    total.deleted += count.deleted;
    total.moved += count.moved;
  }
  out += "<tr class=\"total\"><td>Total</td>";
  appendCountCells(out, total);
  out += "</tr>\n</tbody></table>\n";
}

// The differences of one pair of modules: notes, counts and a section per kind.
void appendComparisonBody(std::string& out, const FullComparison& comparison, PageIds& ids) {
  // Notes are written before the test for objects, so a module pair without differences still
  // shows them on its own page.
  for (const std::string& note : comparison.notes) out += "<p class=\"note\">" + escaped(note) + "</p>\n";
  if (comparison.objects.empty()) {
    out += "<p class=\"identical\">No differences.</p>\n";
    return;
  }
  std::vector<std::string> kinds, kindIds;
  for (const ObjectDifference& object : comparison.objects) {
    // Kinds keep the order in which they first appear. Their ids are drawn here, ahead of the
    // sections, because the counts are written first and link forward to them.
    if (std::find(kinds.begin(), kinds.end(), object.kind) != kinds.end()) continue;
    kinds.push_back(object.kind);
    kindIds.push_back(ids.nextKind());
  }
  // The counts beside the sections where the window is wide enough, above them otherwise.
  out += "<div class=\"layout\"><aside>\n";
  appendCounts(out, comparison.counts, kinds, kindIds);
  out += "</aside>\n<div class=\"sections\">\n";
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const std::string& kind = kinds[k];
    const auto inKind = [&](const ObjectDifference& object) { return object.kind == kind; };
    // Counts the objects listed under this heading, whatever their status, so one that only moved
    // is included.
    const auto count = std::count_if(comparison.objects.begin(), comparison.objects.end(), inKind);
    out += "<details class=\"kind\" id=\"" + kindIds[k] + "\" data-kind=\"" + escaped(kind, false) +
           "\" open><summary>" + escaped(kind) + " <span class=\"kind-count\">(" + std::to_string(count) +
           ")</span></summary>\n";
    // Passes over the whole list once per kind, so objects of one kind come together even if the
    // list mixes them. Change numbers are drawn here and so follow the page, not the list.
    for (const ObjectDifference& object : comparison.objects) {
      if (inKind(object)) appendObject(out, object, ids);
    }
    out += "</details>\n";
  }
  out += "</div></div>\n";
}

// The labels are written as they stand and must be plain text; only the paths are escaped.
void appendPaths(std::string& out, std::string_view labelA, std::string_view pathA, std::string_view labelB,
                 std::string_view pathB) {
  out += "<table class=\"paths\"><tr><th>";
  out += labelA;
  out += "</th><td>" + escaped(pathA) + "</td></tr><tr><th>";
  out += labelB;
  out += "</th><td>" + escaped(pathB) + "</td></tr></table>\n";
}

std::string pageStart(std::string_view title) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  // The policy stands ahead of the style element, since one given in a meta element governs only
  // what follows it. The inline styles of the page depend on its 'unsafe-inline' for styles.
  out += "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  out += contentSecurityPolicy;
  out +=
      "\">\n<meta name=\"referrer\" content=\"no-referrer\">\n<title>" + escaped(title, false) + "</title>\n";
  out += "<style>";
  out += styleSheet;
  out += "</style>\n</head>\n<body>\n";
  return out;
}

// Closes the body and html elements that pageStart leaves open; header and main are closed by the
// page functions themselves.
constexpr std::string_view pageEnd = "</body>\n</html>\n";

// Fixed ids shared by the links in the pairs table and the sections that htmlPage writes. They
// cannot clash with the numbered ids, which are one letter and digits.
constexpr const char* kOnlyInAId = "only-in-a";
constexpr const char* kOnlyInBId = "only-in-b";
constexpr const char* kNotComparedId = "not-compared";

// The path is escaped here, but the state and the id are not, so callers pass only plain words for
// them.
void appendPairRow(std::string& out, const std::string& path, const std::string& id, std::string_view state) {
  out += "<tr><td class=\"path\"><a href=\"#" + id + "\">" + escaped(path) + "</a></td><td>";
  out += state;
  out += "</td></tr>\n";
}

// What the page holds, first: the pairs that differ, the modules of one side only and the
// pairs that failed, each linked to its section; the identical pairs folded under one line.
void appendPairsTable(std::string& out, const DirectoryComparison& comparison,
                      const std::vector<std::string>& pairIds) {
  out += "<table class=\"pairs\"><thead><tr><th>Module</th><th>State</th></tr></thead><tbody>\n";
  std::vector<const FullComparison*> identical;
  // pairIds runs parallel to comparison.pairs, so the index must count identical pairs too,
  // although their ids are empty and not used.
  for (std::size_t i = 0; i < comparison.pairs.size(); ++i) {
    const FullComparison& pair = comparison.pairs[i];
    // A pair counts as identical when it has no object differences, even if it carries notes.
    if (pair.objects.empty()) {
      identical.push_back(&pair);
      continue;
    }
    const std::size_t count = pair.objects.size();
    appendPairRow(out, pair.pathA + " / " + pair.pathB, pairIds[i],
                  "changed (" + std::to_string(count) + (count == 1 ? " difference)" : " differences)"));
  }
  // These rows link to the one section their list shares, not to an entry of their own. Skipped
  // files get no row here and are named only in the "Not compared" section.
  for (const std::string& path : comparison.onlyInA) appendPairRow(out, path, kOnlyInAId, "only in A");
  for (const std::string& path : comparison.onlyInB) appendPairRow(out, path, kOnlyInBId, "only in B");
  for (const ModuleError& error : comparison.errors) appendPairRow(out, error.path, kNotComparedId, "failed");
  out += "</tbody></table>\n";
  if (identical.empty()) return;
  out += "<details class=\"identical-pairs\"><summary class=\"identical\">" +
         std::to_string(identical.size()) + (identical.size() == 1 ? " identical pair" : " identical pairs") +
         "</summary><ul>\n";
  for (const FullComparison* pair : identical)
    out += "<li>" + escaped(pair->pathA) + " / " + escaped(pair->pathB) + "</li>\n";
  out += "</ul></details>\n";
}

// Serves both failed modules and skipped files, so that the two read alike in their common list.
std::string notComparedItem(std::string_view path, std::string_view reason) {
  return "<li>" + escaped(path) + " (" + escaped(reason) + ")</li>\n";
}

}  // namespace

std::string htmlPage(const FullComparison& comparison) {
  std::string out = pageStart("Torvane: " + comparison.pathA + " / " + comparison.pathB);
  out += "<header>\n<h1>Full comparison</h1>\n";
  appendPaths(out, "Form A", comparison.pathA, "Form B", comparison.pathB);
  out += "</header>\n<main>\n";
  // Each object is one change on the page, so their number is the total that the links need.
  PageIds ids(comparison.objects.size());
  appendComparisonBody(out, comparison, ids);
  out += "</main>\n";
  out += pageEnd;
  return out;
}

std::string htmlPage(const DirectoryComparison& comparison, const std::string& directoryA,
                     const std::string& directoryB) {
  std::string out = pageStart("Torvane: " + directoryA + " / " + directoryB);
  out += "<header>\n<h1>Full comparison of two directories</h1>\n";
  appendPaths(out, "Directory A", directoryA, "Directory B", directoryB);
  out += "</header>\n<main>\n";
  // Summed over all pairs before the first section is written: pairs with 2, 0 and 3 objects give
  // c1 to c5, and the "next" link of c2 leads into the third pair.
  std::size_t changes = 0;
  for (const FullComparison& pair : comparison.pairs) changes += pair.objects.size();
  PageIds ids(changes);
  std::vector<std::string> pairIds;
  // An identical pair draws no number but still takes a place, which keeps the indexes aligned:
  // for a differing, an identical and a differing pair the ids are "p1", "" and "p2".
  for (const FullComparison& pair : comparison.pairs)
    pairIds.push_back(pair.objects.empty() ? std::string() : ids.nextPair());
  appendPairsTable(out, comparison, pairIds);
  // Identical pairs have their line in the table, and no section.
  for (std::size_t i = 0; i < comparison.pairs.size(); ++i) {
    const FullComparison& pair = comparison.pairs[i];
    if (pair.objects.empty()) continue;
    out += "<details class=\"pair\" id=\"" + pairIds[i] + "\" open><summary><h2>" + escaped(pair.pathA) +
           " / " + escaped(pair.pathB) + "</h2></summary>\n";
    // The same ids object goes through every pair, so kind and change numbers run on and no id
    // occurs twice on the page.
    appendComparisonBody(out, pair, ids);
    out += "</details>\n";
  }
  // Both lists share one form of section. The tuples hold pointers, so the path lists are not
  // copied, and an empty list gets no section, just as it got no rows linking to one.
  for (const auto& [label, id, paths] :
       {std::tuple{"Only in Directory A", kOnlyInAId, &comparison.onlyInA},
        std::tuple{"Only in Directory B", kOnlyInBId, &comparison.onlyInB}}) {
    if (paths->empty()) continue;
    out += "<section class=\"only\" id=\"";
    out += id;
    out += "\"><h2>";
    out += label;
    out += "</h2><ul>\n";
    for (const std::string& path : *paths) out += "<li>" + escaped(path) + "</li>\n";
    out += "</ul></section>\n";
  }
  // Written when either list has entries. The "failed" rows of the pairs table link here, so the
  // section must be present whenever there are errors.
  if (!comparison.errors.empty() || !comparison.skipped.empty()) {
    out += "<section class=\"only\" id=\"";
    out += kNotComparedId;
    out += "\"><h2>Not compared</h2><ul>\n";
    for (const ModuleError& error : comparison.errors) out += notComparedItem(error.path, error.reason);
    for (const SkippedFile& file : comparison.skipped) out += notComparedItem(file.path, file.reason);
    out += "</ul></section>\n";
  }
  out += "</main>\n";
  out += pageEnd;
  return out;
}

}  // namespace torvane
