// Hand edits of real exports, each on a copy: the full comparison reports the edit and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>

#include "FullComparisonRun.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

using Edit = std::function<void(std::string&)>;

std::string realExport(const std::string& stem) { return readFile(realExportsDir() / (stem + "_fmb.xml")); }

// Finds the count-th place where the part stands, each search starting one character after the
// previous match. A missing part records a failure naming it, but the function still returns, with
// npos.
std::size_t occurrence(const std::string& text, const std::string& part, int count) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < count; ++i) {
    at = text.find(part, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) ADD_FAILURE() << "not found: " << part;
  }
  return at;
}

// The edit runs long after this call, when the test does, so it holds its own copies of the
// strings. If the text was not found, replace throws on npos and the test ends there instead of
// comparing two equal files.
Edit replaced(std::string from, std::string to, int count = 1) {
  return [=](std::string& text) { text.replace(occurrence(text, from, count), from.size(), to); };
}

// The text from `first` up to `second` changes places with the text from `second` up to `end`.
Edit swapped(std::string first, std::string second, std::string end) {
  return [=](std::string& text) {
    const auto a = occurrence(text, first, 1), b = occurrence(text, second, 1);
    // The end is searched from the second part on, since the same text may also stand further up.
    const auto c = text.find(end, b);
    // Needs the first part to stand above the second. With a at 10, b at 30 and c at 45, the 15
    // characters from b come first and the 20 from a follow, so the 35 characters keep their total
    // length and nothing after c shifts.
    text.replace(a, c - a, text.substr(b, c - b) + text.substr(a, b - a));
  };
}

// The line that starts at `first` changes places with the line that starts at `second`, below it.
Edit linesExchanged(std::string first, std::string second) {
  return [=](std::string& text) {
    const auto a = occurrence(text, first, 1), b = occurrence(text, second, 1);
    const auto aEnd = text.find('\n', a), bEnd = text.find('\n', b);
    const std::string lineA = text.substr(a, aEnd - a), lineB = text.substr(b, bEnd - b);
    // The lower line is replaced first. The other way round, two lines of different length would
    // shift the text and b would no longer point at its line.
    text.replace(b, lineB.size(), lineA);
    text.replace(a, lineA.size(), lineB);
  };
}

// One edit and the report it must give.
struct HandEdit {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* stem;
  Edit edit;
  // The lines in the order of the report; empty when the edit must go unnoticed.
  std::vector<std::string> expected;
  IgnoreOptions ignore = {};
};

// Holds no state; it only carries the parameter, so each edit runs as a test of its own with a
// fresh directory.
class HandEdits : public ::testing::TestWithParam<HandEdit> {};

TEST_P(HandEdits, AreReportedAndNothingElse) {
  TORVANE_NEED_REAL_EXPORTS();
  const auto& edit = GetParam();
  TempDir dir;
  // Subclassed objects name a parent module file that must exist beside the form.
  writeFile(dir.path() / "stndrd20.olb", "");
  writeFile(dir.path() / "APPSTAND.fmb", "");
  std::string text = realExport(edit.stem);
  // The export's XML is stored under an .fmb name. The first copy must be written before the edit,
  // which changes the text in place.
  writeFile(dir.path() / "A.fmb", text);
  edit.edit(text);
  writeFile(dir.path() / "B.fmb", text);
  EXPECT_EQ(differenceLines(fullComparison(dir.file("A.fmb"), dir.file("B.fmb"), edit.ignore)),
            edit.expected);
}

// The whole line with its indentation and line break, so that removing it leaves no blank line
// behind.
const char* kCalendarChild = "         <ObjectGroupChild Name=\"CALENDAR\" SubclassSubObject=\"true\"/>\n";

// Several edits come twice, once reported and once with the option that must hide them. Exchanging
// neighbours moves one object, ID from 1 to 2, while exchanging the items at 3 and 5 moves both,
// as the one between them stays. A name changed only in case is still the same item, with a
// changed Name, not one deleted and one new. Line breaks in trigger text are escaped twice in the
// export, so the edits must spell them as the file does.
INSTANTIATE_TEST_SUITE_P(
    RealExports, HandEdits,
    ::testing::Values(
        HandEdit{"AlertMessage",
                 "DYNAMIC_BUILD",
                 replaced("re-build it ?", "rebuild it?"),
                 {"ALERT AL_TABLE changed Message"}},
        HandEdit{"ListElement",
                 "customers",
                 replaced("Value=\"GOOD\"", "Value=\"FINE\""),
                 {"LIST ELEMENT Customers.CREDIT_RATING.Good changed Value"}},
        HandEdit{"RadioButton",
                 "COMPONENTES",
                 replaced("Label=\"masculino\"", "Label=\"Masculino\""),
                 {"RADIO BUTTON BLOCO243.RADIO_GROUP_SEXO.RADIO_BUTTON248 changed Label"}},
        HandEdit{"RadioButtonCaseIgnored",
                 "COMPONENTES",
                 replaced("Label=\"masculino\"", "Label=\"Masculino\""),
                 {},
                 {.letterCase = true}},
        HandEdit{"PropertyClass",
                 "customers",
                 replaced("Justification=\"Center\" ItemType=\"Display Item\"",
                          "Justification=\"Right\" ItemType=\"Display Item\""),
                 {"PROPERTY CLASS DATE_BUTTON_CLASS changed Justification"}},
        HandEdit{"BoilerplateText",
                 "G1_CHECKSTATUS",
                 replaced("GraphicsText=\"CHECK STATUS\"", "GraphicsText=\"STATUS\""),
                 {"GRAPHICS BLOCKNAME.TEXT103 changed GraphicsText"}},
        HandEdit{"ItemOrder",
                 "cu_customers",
                 swapped("<Item Name=\"ID\"", "<Item Name=\"LAST_NAME\"", "<Item Name=\"FIRST_NAME\""),
                 {"ITEM EMP.ID moved 1 to 2"}},
        HandEdit{"ItemRenamedInCase",
                 "cu_customers",
                 replaced("<Item Name=\"ID\"", "<Item Name=\"Id\""),
                 {"ITEM EMP.ID changed Name"}},
        HandEdit{"ItemsExchanged",
                 "DYNAMIC_BUILD",
                 linesExchanged("<Item Name=\"D_TITLE\"", "<Item Name=\"D_GRANT\""),
                 {"ITEM DYN_DIALOG.D_TITLE moved 3 to 5", "ITEM DYN_DIALOG.D_GRANT moved 5 to 3"}},
        HandEdit{"BlockOrder",
                 "DYNAMIC_BUILD",
                 swapped("<Block Name=\"DYN_VALIDATION\"", "<Block Name=\"CTRL\"", "<Canvas"),
                 {"BLOCK DYN_VALIDATION moved 3 to 4"}},
        HandEdit{"SubclassParent",
                 "customers",
                 replaced("ParentModule=\"STANDARDS\"", "ParentModule=\"STANDARDS2\""),
                 {"ITEM NavigationControls.PB_EXPAND changed ParentModule"}},
        HandEdit{"ObjectGroupChildRemoved",
                 "G1_CHECKSTATUS",
                 replaced(kCalendarChild, "", 2),
                 {"OBJECT GROUP CHILD STANDARD_CALENDAR.CALENDAR deleted"}},
        HandEdit{"TriggerLinesSwapped",
                 "G1_CHECKSTATUS",
                 replaced("  v varchar2(20);&amp;#10;  a varchar2(20);",
                          "  a varchar2(20);&amp;#10;  v varchar2(20);"),
                 {"TRIGGER BLOCKNAME.CHECK.WHEN-BUTTON-PRESSED changed Trigger Text (text)"}},
        HandEdit{"TriggerLinesReindented",
                 "G1_CHECKSTATUS",
                 replaced("&amp;#10;  v varchar2(20);", "&amp;#10;\tv  varchar2(20);"),
                 {},
                 {.whitespace = true}},
        HandEdit{"PositionIgnored",
                 "customers",
                 replaced("YPosition=\"260\" XPosition=\"13\"", "YPosition=\"270\" XPosition=\"13\""),
                 {},
                 {.coordinates = true}},
        HandEdit{"InheritedValue",
                 "khalidh_QAFE_FORM1",
                 replaced("UNKNOWN_inherited:GraphicsFontWeight=\"0\"",
                          "UNKNOWN_inherited:GraphicsFontWeight=\"6\""),
                 {"GRAPHICS COURSE.COURSE changed GraphicsFontWeight"}},
        HandEdit{"InheritedValueIgnored",
                 "khalidh_QAFE_FORM1",
                 replaced("UNKNOWN_inherited:GraphicsFontWeight=\"0\"",
                          "UNKNOWN_inherited:GraphicsFontWeight=\"6\""),
                 {},
                 {.inherited = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same form exported by Forms 14.1 with every property as numbers and by Forms 12.2 with
// only what differs from the defaults, as words.
TEST(RealExports, TheTwoExportsOfOneFormDifferInNothingTheFormHolds) {
  TORVANE_NEED_REAL_EXPORTS();
  TempDir dir;
  writeFile(dir.path() / "A.fmb", realExport("khalidh_QAFE_FORM1"));
  writeFile(dir.path() / "B.fmb", realExport("pratikdas_QAFE_FORM1"));
  // No ignore options are given, so the two notations and the left-out defaults have to come out
  // equal from the reading itself.
  EXPECT_EQ(differenceLines(fullComparison(dir.file("A.fmb"), dir.file("B.fmb"))),
            std::vector<std::string>{});
}

// An attribute written in a module file: where its value starts and ends, and whose it is.
struct WrittenAttribute {
  std::string element;  // the element's local name
  std::string prefix;   // the namespace prefix of the attribute's name, if any
  std::string name;     // the attribute's local name
  // The value runs from the first character after the opening quote up to, but not including, the
  // closing quote, so an empty value has both positions equal.
  std::size_t valueStart;
  std::size_t valueEnd;
};

// Without a colon, find returns npos and adding 1 wraps to 0, so the whole name is returned.
std::string localPart(const std::string& qualified) { return qualified.substr(qualified.find(':') + 1); }

// Every attribute of every element tag, in file order; the export's text escapes quotes.
std::vector<WrittenAttribute> writtenAttributes(const std::string& text) {
  std::vector<WrittenAttribute> attributes;
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_';
  };
  // Searching on from just after the '<' is enough, as XML allows no bare '<' inside a value.
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    std::size_t i = at + 1;
    // Passes over closing tags, the XML declaration and comments, whose next character is not a
    // letter.
    if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) continue;
    const std::size_t nameStart = i;
    while (i < text.size() && isNameChar(text[i])) ++i;
    const std::string element = localPart(text.substr(nameStart, i - nameStart));
    while (i < text.size() && text[i] != '>') {
      // Steps over the spaces between attributes and the slash of an empty element.
      if (!isNameChar(text[i])) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (isNameChar(text[i])) ++i;
      const std::string qualified = text.substr(start, i - start);
      const std::size_t open = text.find('"', i), close = text.find('"', open + 1);
      const std::size_t colon = qualified.find(':');
      attributes.push_back({element, colon == std::string::npos ? "" : qualified.substr(0, colon),
                            localPart(qualified), open + 1, close});
      // Continuing behind the closing quote keeps a '>' inside a value from ending the tag.
      i = close + 1;
    }
  }
  return attributes;
}

// Gives a different value of the same form where it can: true becomes false, 13 becomes 14, and
// anything else gets an X, so -5 becomes -5X and an empty value X. Without the check for empty,
// stoll would be handed an empty string and throw.
std::string changedValue(const std::string& value) {
  if (value == "true") return "false";
  if (value == "false") return "true";
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
    return std::to_string(std::stoll(value) + 1);
  return value + "X";
}

// Attributes that are no property of their object: the names and keys that match objects, the
// Builder's bookkeeping, the subclass parent's file (which must exist), the file's own frame.
bool isProperty(const WrittenAttribute& attribute) {
  static const std::vector<std::string> kNot = {"Name", "DSAName",         "DSCName",
                                                "Type", "ProgramUnitType", "DirtyInfo"};
  // A namespace declaration comes in two forms: xmlns:x has xmlns as its prefix, a plain xmlns has
  // it as its name.
  if (attribute.element == "Module" || attribute.prefix == "xmlns" || attribute.name == "xmlns") return false;
  // Covers every attribute that begins so, not just the file name; the hand edits change
  // ParentModule on its own.
  if (attribute.name.starts_with("Parent")) return false;
  return std::find(kNot.begin(), kNot.end(), attribute.name) == kNot.end();
}

class RealExportAttributes : public ::testing::TestWithParam<const char*> {};

// The first own value of each attribute of each kind of element, changed alone, is reported as a
// change of one object and nothing else.
TEST_P(RealExportAttributes, EachChangedAloneIsReportedAlone) {
  TORVANE_NEED_REAL_EXPORTS();
  TempDir dir;
  writeFile(dir.path() / "stndrd20.olb", "");
  writeFile(dir.path() / "APPSTAND.fmb", "");
  const std::string text = realExport(GetParam());
  writeFile(dir.path() / "A.fmb", text);
  // Keyed by local names, so the same attribute under two prefixes is tried once.
  std::set<std::pair<std::string, std::string>> tried;
  for (const auto& attribute : writtenAttributes(text)) {
    // A value that an export marks as Forms' default or as inherited is not the object's own.
    if (!isProperty(attribute) || attribute.prefix.ends_with("_default") ||
        attribute.prefix.ends_with("_inherited"))
      continue;
    // Must come after the filter above: a default or inherited value that stands first in the file
    // would otherwise use up the entry, and the object's own value would never be tried.
    if (!tried.insert({attribute.element, attribute.name}).second) continue;
    // Each round starts from the unedited text, so changes do not add up; only the second file is
    // written again.
    std::string edited = text;
    const std::string value = text.substr(attribute.valueStart, attribute.valueEnd - attribute.valueStart);
    edited.replace(attribute.valueStart, value.size(), changedValue(value));
    writeFile(dir.path() / "B.fmb", edited);
    const auto lines = differenceLines(fullComparison(dir.file("A.fmb"), dir.file("B.fmb")));
    // One line saying "changed" is asked for, so a value that makes the object look new, deleted
    // or moved fails as well.
    EXPECT_TRUE(lines.size() == 1 && lines[0].find(" changed ") != std::string::npos)
        << attribute.element << "@" << attribute.name << "=\"" << value
        << "\": " << ::testing::PrintToString(lines);
  }
  // Keeps the test from passing on an export in which the scanner found next to nothing.
  EXPECT_GT(tried.size(), 10u);
}

// The tests are numbered by position in this list, so a new stem put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(All, RealExportAttributes,
                         ::testing::Values("khalidh_QAFE_FORM1", "pratikdas_QAFE_FORM1", "customers",
                                           "cu_customers", "COMPONENTES", "MODULE1", "FRAME", "DYNAMIC_BUILD",
                                           "DYNAMIC_FORM", "G1_CHECKSTATUS"));

class RealExport : public ::testing::TestWithParam<const char*> {};

TEST_P(RealExport, EqualsItself) {
  TORVANE_NEED_REAL_EXPORTS();
  TempDir dir;
  writeFile(dir.path() / "stndrd20.olb", "");
  writeFile(dir.path() / "APPSTAND.fmb", "");
  writeFile(dir.path() / "A.fmb", realExport(GetParam()));
  // Both sides name the same file, so any line here comes from reading or matching, for example
  // from objects with equal names being paired crosswise.
  EXPECT_EQ(differenceLines(fullComparison(dir.file("A.fmb"), dir.file("A.fmb"))),
            std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(All, RealExport,
                         ::testing::Values("khalidh_QAFE_FORM1", "pratikdas_QAFE_FORM1", "customers",
                                           "cu_customers", "COMPONENTES", "MODULE1", "FRAME", "DYNAMIC_BUILD",
                                           "DYNAMIC_FORM", "G1_CHECKSTATUS"));

}  // namespace
}  // namespace torvane::testing
