/*
 * Writes the objects of one comparison as plain text, reading just the side B values, so it
 * expects a comparison whose side A is empty. moduleText walks the objects in the order given and
 * heads each with objectTitle, which the text report uses too. heldValues merges the object's
 * properties and texts into one list sorted by name, already split into lines.
 */
#include "fullcompare/ModuleText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "fullcompare/InvisibleCharacters.h"
#include "fullcompare/TextReport.h"

namespace torvane {

namespace {

constexpr std::string_view kPropertyIndent = "    ";
constexpr std::string_view kLineIndent = "        ";

// One property or text of an object, as it is written.
struct HeldValue {
  // Borrowed, not copied, so the object must outlive the held value.
  std::string_view name;
  std::vector<std::string> lines;
  bool code = false;
};

// Returns at least one line, which lets moduleText call front() unchecked: "" gives one empty
// line, and "a\n" gives "a" and an empty line.
std::vector<std::string> linesOf(const std::string& value) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = value.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(value.substr(start, end - start));
  lines.push_back(value.substr(start));
  return lines;
}

std::vector<HeldValue> heldValues(const ObjectDifference& object) {
  std::vector<HeldValue> values;
  for (const auto& property : object.properties)
    if (property.formB) values.push_back({property.property, linesOf(*property.formB), false});
  for (const auto& text : object.texts) {
    HeldValue value{text.property, {}, true};
    for (const auto& hunk : text.hunks)
      for (const auto& line : hunk.lines) value.lines.push_back(line.text);
    values.push_back(std::move(value));
  }
  // Names compare by byte value; equal names keep their order, a property before a text.
  std::stable_sort(values.begin(), values.end(),
                   [](const HeldValue& a, const HeldValue& b) { return a.name < b.name; });
  return values;
}

void appendLine(std::string& out, std::string_view indent, const std::string& line) {
  // An empty line gets no indent, so it leaves no trailing blanks.
  if (!line.empty()) out.append(indent).append(withInvisiblesShown(line));
  out += '\n';
}

}  // namespace

std::string moduleText(const FullComparison& everythingNew) {
  std::string out;
  for (const auto& object : everythingNew.objects) {
    out += withInvisiblesShown(objectTitle(object)) + '\n';
    for (const auto& value : heldValues(object)) {
      out.append(kPropertyIndent).append(value.name).append(":");
      // A text starts on the line below; a value's further lines go under it.
      const std::size_t first = value.code ? 0 : 1;
      if (!value.code) out += " " + withInvisiblesShown(value.lines.front());
      out += '\n';
      for (std::size_t i = first; i < value.lines.size(); ++i) appendLine(out, kLineIndent, value.lines[i]);
    }
  }
  return out;
}

}  // namespace torvane
