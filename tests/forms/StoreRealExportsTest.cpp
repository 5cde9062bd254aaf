/*
 * Runs the store over real form exports and compares what it reads with what plain text searches
 * find in the same files, so that the two sides do not share a parser. The parameterised tests
 * work on a writable copy of each export and walk, save or read it. The others cover missing
 * parents, two spellings of enumerations, and defaults that are written or left out. kLists drives
 * the walks and kElements the counts, so a new kind of object needs rows in both for the totals to
 * agree. TORVANE_NEED_REAL_EXPORTS stands before the first read of an export.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "forms/PropertyCodes.h"
#include "forms/catalogue/KindDefaults.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "support/RealExports.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;
using K = ObjectKind;

// Both pointers refer to string literals and neither is null: no parent is an empty string,
// because the tests look at its first character to decide.
struct RealExport {
  const char* stem;          // X of X_fmb.xml
  const char* parentModule;  // the parent module file it names, if any
};

// GoogleTest finds this function through the namespace of its argument and uses it to show the
// parameter in messages. Without it, a failure would print the bytes of the two pointers.
void PrintTo(const RealExport& real, std::ostream* out) { *out << real.stem; }

// Each stem also becomes part of a test name, so a new one must be unique and made of letters,
// digits and underscores. A parent module must be given if the export refers to one, or the form
// does not load.
const RealExport kExports[] = {
    {"khalidh_QAFE_FORM1", ""},
    {"pratikdas_QAFE_FORM1", ""},
    {"customers", "stndrd20.olb"},
    {"cu_customers", ""},
    {"COMPONENTES", ""},
    {"MODULE1", ""},
    {"FRAME", ""},
    {"DYNAMIC_BUILD", ""},
    {"DYNAMIC_FORM", ""},
    {"G1_CHECKSTATUS", "APPSTAND.fmb"},
};

// The lists of every kind, as the Forms API reaches them.
struct ListOf {
  K owner;
  int code;
  K kind;
};
// The codes are plain numbers and not prop constants, so the walk does not depend on those
// constants being right. A code may return under several owners, as 490 does for the triggers of
// four kinds. The order of the rows is the order of the walk, and a kind that owns no row ends it.
const ListOf kLists[] = {
    {K::FormModule, 3, K::Alert},
    {K::FormModule, 15, K::AttachedLibrary},
    {K::FormModule, 29, K::Block},
    {K::FormModule, 40, K::Canvas},
    {K::FormModule, 135, K::Editor},
    {K::FormModule, 161, K::FormParameter},
    {K::FormModule, 259, K::Lov},
    {K::FormModule, 277, K::Menu},
    {K::FormModule, 308, K::ObjectGroup},
    {K::FormModule, 376, K::ProgramUnit},
    {K::FormModule, 377, K::PropertyClass},
    {K::FormModule, 395, K::RecordGroup},
    {K::FormModule, 516, K::VisualAttribute},
    {K::FormModule, 530, K::Window},
    {K::FormModule, 490, K::Trigger},
    {K::Block, 229, K::Item},
    {K::Block, 404, K::Relation},
    {K::Block, 490, K::Trigger},
    {K::Block, 88, K::DataSourceArgument},
    {K::Block, 221, K::DataSourceArgument},
    {K::Block, 254, K::DataSourceArgument},
    {K::Block, 381, K::DataSourceArgument},
    {K::Block, 500, K::DataSourceArgument},
    {K::Block, 89, K::DataSourceColumn},
    {K::Block, 222, K::DataSourceColumn},
    {K::Block, 255, K::DataSourceColumn},
    {K::Block, 382, K::DataSourceColumn},
    {K::Block, 501, K::DataSourceColumn},
    {K::Item, 490, K::Trigger},
    {K::Item, 387, K::ItemSubObject},
    {K::PropertyClass, 490, K::Trigger},
    {K::Canvas, 465, K::TabPage},
    {K::Lov, 61, K::LovColumnMap},
    {K::RecordGroup, 63, K::RecordGroupColumn},
    {K::ObjectGroup, 311, K::ObjectGroupChild},
    {K::Menu, 284, K::MenuItem},
};

// The elements of the export vocabulary that stand for objects of each kind.
const std::pair<const char*, K> kElements[] = {
    {"Alert", K::Alert},
    {"AttachedLibrary", K::AttachedLibrary},
    {"Block", K::Block},
    {"Canvas", K::Canvas},
    {"Editor", K::Editor},
    {"ModuleParameter", K::FormParameter},
    {"LOV", K::Lov},
    {"Menu", K::Menu},
    {"ObjectGroup", K::ObjectGroup},
    {"ProgramUnit", K::ProgramUnit},
    {"PropertyClass", K::PropertyClass},
    {"RecordGroup", K::RecordGroup},
    {"VisualAttribute", K::VisualAttribute},
    {"Window", K::Window},
    {"Trigger", K::Trigger},
    {"Item", K::Item},
    {"Relation", K::Relation},
    {"DataSourceArgument", K::DataSourceArgument},
    {"DataSourceColumn", K::DataSourceColumn},
    {"RadioButton", K::ItemSubObject},
    {"ListItemElement", K::ItemSubObject},
    {"TabPage", K::TabPage},
    {"LOVColumnMapping", K::LovColumnMap},
    {"RecordGroupColumn", K::RecordGroupColumn},
    {"ObjectGroupChild", K::ObjectGroupChild},
    {"MenuItem", K::MenuItem},
};

// How many elements of that name the text holds.
std::size_t elementsIn(const std::string& text, const std::string& element) {
  std::size_t count = 0;
  const std::string start = "<" + element;
  for (auto at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
    // The character after the name keeps longer names out: a search for Menu also finds the start
    // of MenuItem, where the next character is I, and does not count it. At the end of the text a
    // null character stands in, which counts as no match. Closing tags have a slash before the
    // name and are not found at all.
    char after = at + start.size() < text.size() ? text[at + start.size()] : '\0';
    if (after == ' ' || after == '/' || after == '>' || after == '\r' || after == '\n') ++count;
  }
  return count;
}

// How many values of that attribute, prefixed or not, hold a line break written &amp;#10;.
std::size_t multiLineValuesIn(const std::string& text, const std::string& attribute) {
  std::size_t count = 0;
  const std::string start = attribute + "=\"";
  for (auto at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
    // Accepts the name only after a blank or a prefix's colon, so that a longer attribute name
    // ending in the same letters is not counted. Position 0 is tested first because text[at - 1]
    // would lie before the text.
    if (at == 0 || (text[at - 1] != ' ' && text[at - 1] != ':')) continue;
    auto valueStart = at + start.size();
    // The value runs to the next quotation mark; one inside the value would be written as a
    // reference and cannot end it early.
    auto value = text.substr(valueStart, text.find('"', valueStart) - valueStart);
    if (value.find("&amp;#10;") != std::string::npos) ++count;
  }
  return count;
}

// Every object below the owner, each with the kind it was reached as, in walking order.
void walk(StoreSession& s, K ownerKind, ObjectHandle owner, std::vector<std::pair<K, ObjectHandle>>& all) {
  // Goes depth first: an object is added directly before those below it, so a parent comes before
  // its children. Two files with the same structure therefore give lists that match by position,
  // which the comparison of defaults relies on.
  for (const auto& list : kLists) {
    if (list.owner != ownerKind) continue;
    for (auto object : s.list(ownerKind, owner, list.code, list.kind)) {
      all.emplace_back(list.kind, object);
      walk(s, list.kind, object, all);
    }
  }
}

// Puts the form itself in front, since walk adds only what lies below the owner it is given. Tests
// that compare with kElements call walk directly, as that table has no row for the form.
std::vector<std::pair<K, ObjectHandle>> everyObject(StoreSession& s, ModuleHandle form) {
  std::vector<std::pair<K, ObjectHandle>> all{{K::FormModule, form}};
  walk(s, K::FormModule, form, all);
  return all;
}

std::string realExport(const std::string& stem) { return (realExportsDir() / (stem + "_fmb.xml")).string(); }

class RealExportTest : public ::testing::TestWithParam<RealExport> {
 protected:
  void SetUp() override {
    TORVANE_NEED_REAL_EXPORTS();
    source = realExport(GetParam().stem);
    original = readFile(source);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test compares
    // against an empty text.
    ASSERT_FALSE(original.empty()) << source;
    path = dir.file(std::string(GetParam().stem) + ".fmb");
    // The tests load this copy, and saving writes over it, so it has to be writable and the export
    // itself stays as it was.
    copyWritable(source, path);
    // The parent's file only has to exist, so an empty one will do. Without it the load ends in
    // SubclassParentMissing, as a later test checks.
    if (*GetParam().parentModule) writeFile(dir.path() / GetParam().parentModule, "");
  }

  TempDir dir;
  std::string source, original, path;
};

// Counts the objects of each kind twice, once by walking the lists and once by counting start tags
// in the text. Comparing the maps catches an element that no list reaches as well as an object
// reached twice.
TEST_P(RealExportTest, LoadsAndReachesEveryObjectByItsLists) {
  StoreSession s;
  ModuleHandle form = s.form(path);
  ASSERT_NE(form, nullptr);
  std::vector<std::pair<K, ObjectHandle>> all;
  walk(s, K::FormModule, form, all);
  std::map<K, std::size_t> walked, written;
  for (const auto& [kind, object] : all) {
    ++walked[kind];
    EXPECT_NE(s.name(kind, object), "NULL") << objectKindName(kind);
  }
  // Counts are added and not assigned because two elements may stand for one kind: RadioButton and
  // ListItemElement both count towards ItemSubObject.
  for (const auto& [element, kind] : kElements) written[kind] += elementsIn(original, element);
  // The loop above makes an entry for each kind in the table, even with a count of 0, while walked
  // holds only the kinds it met. The zeros have to go, or the maps would differ in their keys.
  std::erase_if(written, [](const auto& entry) { return entry.second == 0; });
  EXPECT_EQ(walked, written);
}

TEST_P(RealExportTest, SavesBackEveryByteItRead) {
  StoreSession s;
  ModuleHandle form = s.form(path);
  // Nothing is changed between load and save, so the file at path must again hold exactly the text
  // that SetUp read from the export.
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole exports.
  EXPECT_TRUE(readFile(path) == original) << "the saved file differs from " << source;
}

TEST_P(RealExportTest, ReadsPlSqlTextsWithTheirLineBreaks) {
  StoreSession s;
  ModuleHandle form = s.form(path);
  std::vector<std::pair<K, ObjectHandle>> all;
  walk(s, K::FormModule, form, all);
  std::size_t multiLine = 0;
  for (const auto& [kind, object] : all) {
    if (kind != K::Trigger && kind != K::ProgramUnit) continue;
    auto text = s.text(kind, object, kind == K::Trigger ? prop::TriggerText : prop::ProgramUnitText);
    if (!text) continue;
    // A line break is written with its ampersand escaped. Decoding once leaves &#10; in the text,
    // so finding that here means that the second step did not happen.
    EXPECT_EQ(text->find("&#10;"), std::string::npos);
    if (text->find('\n') != std::string::npos) ++multiLine;
  }
  // Both sides count values and not line breaks: a trigger with ten breaks adds one to each. A
  // text whose breaks were lost, or turned into blanks, makes the left side smaller.
  EXPECT_EQ(multiLine,
            multiLineValuesIn(original, "TriggerText") + multiLineValuesIn(original, "ProgramUnitText"));
}

// Names each test after its export in place of a running number, so a failure tells which file it
// concerns.
INSTANTIATE_TEST_SUITE_P(StoreRealExports, RealExportTest, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.stem); });

TEST(StoreRealExports, NeedTheParentModuleFilesTheyName) {
  TORVANE_NEED_REAL_EXPORTS();
  for (const auto& real : kExports) {
    if (!*real.parentModule) continue;
    TempDir dir;
    // Only the form is copied, and the directory is new for each export, so a parent file cannot
    // be found beside it. The store is called directly because the status code is what counts.
    fs::copy_file(realExport(real.stem), dir.path() / "form.fmb");
    StoreSession s;
    ModuleHandle module = nullptr;
    EXPECT_EQ(s.store.loadForm(s.context, module, dir.file("form.fmb")).code(),
              StatusCode::SubclassParentMissing)
        << real.stem;
  }
}

// Each row is written twice, once as the word under the plain attribute and once as the number
// under a default prefix. Both objects must give the same number and the same word, so the
// spelling in the file does not matter to a reader.
TEST(StoreRealExports, EnumerationsReadTheSameFromAWordAndFromTheDumpNumber) {
  struct Pair {
    const char* element;
    K kind;
    int list;
    const char* attribute;
    int code;
    const char* written;  // by the default mode
    const char* word;     // what a text read gives
    int number;           // what a number read gives; the Dump with USE_PROPERTY_IDS writes it
  };
  // What is written and what is read differ in one row: stacked in small letters must read as
  // Stacked. Words are thus matched without regard to case, and the text read gives the known
  // spelling and not that of the file.
  const Pair pairs[] = {
      {"Canvas", K::Canvas, prop::Canvases, "CanvasType", prop::CanvasType, "Content", "Content", 0},
      {"Canvas", K::Canvas, prop::Canvases, "CanvasType", prop::CanvasType, "Tab", "Tab", 4},
      {"Canvas", K::Canvas, prop::Canvases, "CanvasType", prop::CanvasType, "stacked", "Stacked", 1},
      {"ProgramUnit", K::ProgramUnit, prop::ProgramUnits, "ProgramUnitType", prop::ProgramUnitType,
       "Package Body", "Package Body", 4},
      {"Canvas", K::Canvas, prop::Canvases, "Bevel", 26, "Inset", "Inset", 3},
      {"Window", K::Window, prop::Windows, "WindowStyle", 531, "Dialog", "Dialog", 1},
      {"Trigger", K::Trigger, prop::Triggers, "ExecuteHierarchy", 143, "After", "After", 2},
      {"Alert", K::Alert, prop::Alerts, "AlertStyle", 11, "Caution", "Caution", 1},
      {"Alert", K::Alert, prop::Alerts, "FontWeight", 158, "Demilight", "Demilight", 3},
      {"Alert", K::Alert, prop::Alerts, "DefaultAlertButton", 94, "Button 2", "Button 2", 1},
      {"PropertyClass", K::PropertyClass, prop::PropertyClasses, "ItemType", 230, "Display Item",
       "Display Item", 2},
  };
  TempDir dir;
  for (const auto& pair : pairs) {
    const std::string element = pair.element;
    // For the canvas row with Tab, the first element holds CanvasType with Tab and the second
    // F_default:CanvasType with 4; both must read as 4 and as Tab. The prefix is declared on the
    // module with the same namespace as the plain names.
    writeFile(dir.path() / "pair.fmb",
              "<Module Dump=\"All\" xmlns:F_default=\"http://xmlns.oracle.com/Forms\" "
              "xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><" +
                  element + " Name=\"WORD\" " + pair.attribute + "=\"" + pair.written + "\"/><" + element +
                  " F_default:Name=\"NUMBER\" F_default:" + pair.attribute + "=\"" +
                  std::to_string(pair.number) + "\"/></FormModule></Module>");
    StoreSession s;
    ModuleHandle form = s.form(dir.file("pair.fmb"));
    auto objects = s.list(K::FormModule, form, pair.list, pair.kind);
    // Without this check the loop below would pass on an empty list without having compared
    // anything.
    ASSERT_EQ(objects.size(), 2u) << pair.written;
    for (ObjectHandle object : objects) {
      EXPECT_EQ(s.number(pair.kind, object, pair.code), pair.number) << pair.written;
      EXPECT_EQ(s.text(pair.kind, object, pair.code), pair.word) << pair.written;
    }
  }
}

// Every attribute that a Dump="All" export writes under its "_default" prefix.
std::string withoutDefaults(const std::string& text) {
  // The pattern takes in the blank before the attribute, so removing a match leaves the rest of
  // the element as it was. The declaration of the prefix stays, because there an equals sign and
  // not a colon follows _default.
  static const std::regex written(R"re(\s[\w.-]+_default:\w+="[^"]*")re");
  return std::regex_replace(text, written, "");
}

// The (element, attribute) pairs of the same.
std::set<std::pair<std::string, std::string>> defaultsWritten(const std::string& text) {
  static const std::regex element(R"re(<(\w+)\s([^>]*)>)re");
  static const std::regex attribute(R"re([\w.-]+_default:(\w+)=")re");
  std::set<std::pair<std::string, std::string>> written;
  for (std::sregex_iterator e(text.begin(), text.end(), element), end; e != end; ++e) {
    // The attributes need a string of their own that lives through the inner loop, since its
    // iterators point into that text. One default-made iterator marks the end for both loops.
    const std::string attributes = (*e)[2].str();
    for (std::sregex_iterator a(attributes.begin(), attributes.end(), attribute); a != end; ++a)
      written.emplace((*e)[1].str(), (*a)[1].str());
  }
  return written;
}

// The element that stands for objects of the kind.
std::string elementOf(K kind) {
  // The form has no row in kElements, so it is answered here.
  if (kind == K::FormModule) return "FormModule";
  // The first matching row wins: ItemSubObject gives RadioButton, although ListItemElement stands
  // for it too. A kind without a row gives an empty name.
  const auto found = std::find_if(std::begin(kElements), std::end(kElements),
                                  [&](const auto& e) { return e.second == kind; });
  return found != std::end(kElements) ? found->first : "";
}

TEST(StoreRealExports, FormsDefaultsReadTheSameWrittenOrLeftOut) {
  TORVANE_NEED_REAL_EXPORTS();
  const std::string dump = readFile(realExport("khalidh_QAFE_FORM1"));
  const std::string leftOut = withoutDefaults(dump);
  // If the pattern removed nothing, the dump would be compared with itself and every check below
  // would hold without testing a default.
  ASSERT_LT(leftOut.size(), dump.size());
  TempDir dir;
  writeFile(dir.path() / "written.fmb", dump);
  writeFile(dir.path() / "left_out.fmb", leftOut);
  StoreSession s;
  const auto written = everyObject(s, s.form(dir.file("written.fmb")));
  const auto absent = everyObject(s, s.form(dir.file("left_out.fmb")));
  // Objects are matched by position. Removing attributes leaves the elements and their order
  // alone, so both walks must find the same number before absent[i] is used.
  ASSERT_EQ(written.size(), absent.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto [kind, object] = written[i];
    const std::string where = std::string(objectKindName(kind)) + " " + s.name(kind, object);
    for (const auto& info : allProperties()) {
      EXPECT_EQ(s.text(kind, object, info.code), s.text(kind, absent[i].second, info.code))
          << where << " code " << info.code;
      // Both start from the same value and are compared even when both reads fail, so a failure
      // must leave the same number behind in both forms.
      std::int32_t a = -1, b = -1;
      EXPECT_EQ(s.store.getNumProp(kind, s.context, object, info.code, a).ok(),
                s.store.getNumProp(kind, s.context, absent[i].second, info.code, b).ok())
          << where << " code " << info.code;
      EXPECT_EQ(a, b) << where << " code " << info.code;
    }
  }

  // And the table holds nothing that the export does not write, for the kinds it holds.
  const auto shown = defaultsWritten(dump);
  for (const auto& row : allKindDefaults()) {
    // A kind that the dump has no element of cannot be confirmed or denied by it and is passed
    // over. Alerts and form parameters are compared with the default-mode exports further down
    // instead.
    if (row.kind != K::FormModule && elementsIn(dump, elementOf(row.kind)) == 0) continue;
    // A row's code must be one that the registry knows, since the result of findProperty is
    // dereferenced. The attribute's name is asked for together with the kind.
    const std::string attribute(attributeName(*findProperty(row.code), row.kind));
    EXPECT_TRUE(shown.contains({elementOf(row.kind), attribute}))
        << objectKindName(row.kind) << " " << attribute;
  }
}

// The attribute names of each element of that name, in document order.
std::vector<std::set<std::string>> attributesOfEach(const std::string& text, const std::string& element) {
  // This pattern depends on the element asked for and is built on each call; as a static it would
  // stay with the first element. The attribute pattern is the same for all and can be static.
  const std::regex start("<" + element + R"re(\s([^>]*)>)re");
  static const std::regex attribute(R"re((\w+)=")re");
  std::vector<std::set<std::string>> all;
  for (std::sregex_iterator e(text.begin(), text.end(), start), end; e != end; ++e) {
    const std::string attributes = (*e)[1].str();
    // The set is added before the attributes are looked for, so an element that yields none still
    // takes its place and index i stays that of the i-th object in the store's list.
    auto& names = all.emplace_back();
    for (std::sregex_iterator a(attributes.begin(), attributes.end(), attribute); a != end; ++a)
      names.insert((*a)[1].str());
  }
  return all;
}

// Of the kinds that the Dump="All" export holds none of, the default-mode exports, which leave out
// what holds Forms' default, write no default, and what they leave out reads as the default.
TEST(StoreRealExports, AlertsAndParametersReadFormsDefaultsWhereTheExportsLeaveThemOut) {
  struct Default {
    K kind;
    int list;
    int code;
    std::optional<std::string> read;
  };
  // Forms' defaults, as its documentation gives them.
  const Default documented[] = {
      {K::Alert, prop::Alerts, 11, "Stop"},
      {K::Alert, prop::Alerts, 33, "OK"},
      {K::Alert, prop::Alerts, 35, "Cancel"},
      {K::Alert, prop::Alerts, 37, std::nullopt},
      {K::Alert, prop::Alerts, 94, "Button 1"},
      {K::FormParameter, prop::FormParameters, 273, "30"},
      {K::FormParameter, prop::FormParameters, 327, "Char"},
  };
  // Comparing the two sets in full means that the table must hold exactly these seven rows for the
  // two kinds: a missing row fails as well as an extra one.
  std::set<std::pair<K, int>> inTable, typed;
  for (const auto& row : allKindDefaults())
    if (row.kind == K::Alert || row.kind == K::FormParameter) inTable.emplace(row.kind, row.code);
  for (const auto& d : documented) typed.emplace(d.kind, d.code);
  EXPECT_EQ(inTable, typed);

  // An alert and a parameter that write nothing but their names read every default.
  TempDir bare;
  writeFile(bare.path() / "bare.fmb",
            "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><Alert Name=\"A\"/>"
            "<ModuleParameter Name=\"P\"/></FormModule></Module>");
  {
    StoreSession s;
    ModuleHandle form = s.form(bare.file("bare.fmb"));
    for (const auto& d : documented)
      EXPECT_EQ(s.text(d.kind, s.first(K::FormModule, form, d.list), d.code), d.read) << "code " << d.code;
  }

  // The checks above need no export and stand before this line, so they run even where the exports
  // are not at hand.
  TORVANE_NEED_REAL_EXPORTS();
  std::size_t leftOut = 0, written = 0;
  for (const auto& real : kExports) {
    const std::string original = readFile(realExport(real.stem));
    // An export of this mode also writes values that equal the default, so a written attribute
    // would say nothing about its value.
    if (original.find("Dump=\"All\"") != std::string::npos) continue;
    TempDir dir;
    fs::copy_file(realExport(real.stem), dir.path() / "form.fmb");
    if (*real.parentModule) writeFile(dir.path() / real.parentModule, "");
    StoreSession s;
    ModuleHandle form = s.form(dir.file("form.fmb"));
    for (const auto& d : documented) {
      const auto objects = s.list(K::FormModule, form, d.list, d.kind);
      const auto attributes = attributesOfEach(original, elementOf(d.kind));
      // Store objects and text elements are paired by index, which holds only if both sides found
      // the same number.
      ASSERT_EQ(objects.size(), attributes.size()) << real.stem << " " << objectKindName(d.kind);
      const std::string attribute(attributeName(*findProperty(d.code), d.kind));
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string where = std::string(real.stem) + " " + s.name(d.kind, objects[i]) + " " + attribute;
        // A default-mode export writes a value only where it differs from the default. A written
        // attribute must therefore read as something else, and one left out must read as the
        // default; each case is counted so that the totals can be checked.
        if (attributes[i].contains(attribute)) {
          EXPECT_NE(s.text(d.kind, objects[i], d.code), d.read) << where << " is written as its default";
          ++written;
        } else {
          EXPECT_EQ(s.text(d.kind, objects[i], d.code), d.read) << where;
          ++leftOut;
        }
      }
    }
  }
  // Four alerts and one parameter, which write labels, a style and a default button of their own.
  EXPECT_EQ(leftOut + written, 4u * 5u + 2u);
  // Four alerts with five codes each and one parameter with two give 22 checks, of which 8 + 2 + 1
  // = 11 are written and 11 left out. Without these totals, exports that held no alert or
  // parameter would pass with nothing compared.
  EXPECT_EQ(written, 4u * 2u + 2u + 1u);
}

}  // namespace
}  // namespace torvane::testing
