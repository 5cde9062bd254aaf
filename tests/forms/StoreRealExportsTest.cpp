#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "StoreSession.h"
#include "forms/PropertyCodes.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;
using K = ObjectKind;

struct RealExport {
  const char* stem;          // X of X_fmb.xml
  const char* parentModule;  // the parent module file it names, if any
};

void PrintTo(const RealExport& real, std::ostream* out) { *out << real.stem; }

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
    if (at == 0 || (text[at - 1] != ' ' && text[at - 1] != ':')) continue;
    auto valueStart = at + start.size();
    auto value = text.substr(valueStart, text.find('"', valueStart) - valueStart);
    if (value.find("&amp;#10;") != std::string::npos) ++count;
  }
  return count;
}

class RealExportTest : public ::testing::TestWithParam<RealExport> {
 protected:
  void SetUp() override {
    TORVANE_NEED_REAL_EXPORTS();
    source = (realExportsDir() / (std::string(GetParam().stem) + "_fmb.xml")).string();
    original = readFile(source);
    ASSERT_FALSE(original.empty()) << source;
    path = dir.file(std::string(GetParam().stem) + ".fmb");
    copyWritable(source, path);
    if (*GetParam().parentModule) writeFile(dir.path() / GetParam().parentModule, "");
  }

  // Every object below the owner, each with the kind it was reached as.
  void walk(StoreSession& s, K ownerKind, ObjectHandle owner, std::vector<std::pair<K, ObjectHandle>>& all) {
    for (const auto& list : kLists) {
      if (list.owner != ownerKind) continue;
      for (auto object : s.list(ownerKind, owner, list.code, list.kind)) {
        all.emplace_back(list.kind, object);
        walk(s, list.kind, object, all);
      }
    }
  }

  TempDir dir;
  std::string source, original, path;
};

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
  for (const auto& [element, kind] : kElements) written[kind] += elementsIn(original, element);
  std::erase_if(written, [](const auto& entry) { return entry.second == 0; });
  EXPECT_EQ(walked, written);
}

TEST_P(RealExportTest, SavesBackEveryByteItRead) {
  StoreSession s;
  ModuleHandle form = s.form(path);
  ASSERT_EQ(s.store.saveForm(s.context, form), 0);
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
    EXPECT_EQ(text->find("&#10;"), std::string::npos);
    if (text->find('\n') != std::string::npos) ++multiLine;
  }
  EXPECT_EQ(multiLine,
            multiLineValuesIn(original, "TriggerText") + multiLineValuesIn(original, "ProgramUnitText"));
}

INSTANTIATE_TEST_SUITE_P(StoreRealExports, RealExportTest, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.stem); });

TEST(StoreRealExports, NeedTheParentModuleFilesTheyName) {
  TORVANE_NEED_REAL_EXPORTS();
  for (const auto& real : kExports) {
    if (!*real.parentModule) continue;
    TempDir dir;
    fs::copy_file(realExportsDir() / (std::string(real.stem) + "_fmb.xml"), dir.path() / "form.fmb");
    StoreSession s;
    ModuleHandle module = nullptr;
    EXPECT_EQ(s.store.loadForm(s.context, module, dir.file("form.fmb")), LoadStatus::SubclassParentMissing)
        << real.stem;
  }
}

TEST(StoreRealExports, EnumerationsReadTheSameNumberFromAWordAndFromTheDumpNumber) {
  TORVANE_NEED_REAL_EXPORTS();
  struct Pair {
    const char* element;
    const char* attribute;
    int code;
    const char* word;
    int number;
  };
  const Pair pairs[] = {
      {"Canvas", "CanvasType", prop::CanvasType, "Content", 0},
      {"Canvas", "CanvasType", prop::CanvasType, "Stacked", 1},
      {"Canvas", "CanvasType", prop::CanvasType, "Vertical Toolbar", 2},
      {"Canvas", "CanvasType", prop::CanvasType, "Horizontal Toolbar", 3},
      {"Canvas", "CanvasType", prop::CanvasType, "Tab", 4},
      {"ProgramUnit", "ProgramUnitType", prop::ProgramUnitType, "Procedure", 1},
      {"ProgramUnit", "ProgramUnitType", prop::ProgramUnitType, "Function", 2},
      {"ProgramUnit", "ProgramUnitType", prop::ProgramUnitType, "Package Spec", 3},
      {"ProgramUnit", "ProgramUnitType", prop::ProgramUnitType, "Package Body", 4},
  };
  TempDir dir;
  for (const auto& pair : pairs) {
    const std::string element = pair.element;
    // The default mode writes the word, Dump="All" with USE_PROPERTY_IDS the number under a prefix.
    writeFile(dir.path() / "pair.fmb",
              "<Module Dump=\"All\" xmlns:F_default=\"http://xmlns.oracle.com/Forms\" "
              "xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><" +
                  element + " Name=\"WORD\" " + pair.attribute + "=\"" + pair.word + "\"/><" + element +
                  " F_default:Name=\"NUMBER\" F_default:" + pair.attribute + "=\"" +
                  std::to_string(pair.number) + "\"/></FormModule></Module>");
    StoreSession s;
    ModuleHandle form = s.form(dir.file("pair.fmb"));
    const bool canvas = element == "Canvas";
    K kind = canvas ? K::Canvas : K::ProgramUnit;
    auto objects = s.list(K::FormModule, form, canvas ? prop::Canvases : prop::ProgramUnits, kind);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(s.number(kind, objects[0], pair.code), pair.number) << pair.word;
    EXPECT_EQ(s.number(kind, objects[1], pair.code), pair.number) << pair.word;
  }

  // The same form exported both ways.
  StoreSession s;
  auto canvasTypeOf = [&](const char* stem) {
    TempDir copy;
    fs::copy_file(realExportsDir() / (std::string(stem) + "_fmb.xml"), copy.path() / "form.fmb");
    ModuleHandle form = s.form(copy.file("form.fmb"));
    auto canvases = s.list(K::FormModule, form, prop::Canvases, K::Canvas);
    return canvases.empty() ? -1 : s.number(K::Canvas, canvases.front(), prop::CanvasType);
  };
  EXPECT_EQ(canvasTypeOf("khalidh_QAFE_FORM1"), 0) << "the number 0";
  EXPECT_EQ(canvasTypeOf("pratikdas_QAFE_FORM1"), 0) << "no attribute: Content";
}

}  // namespace
}  // namespace torvane::testing
