#include "forms/PropertyRegistry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "compare/CatalogueType.h"
#include "compare/CollectionKinds.h"
#include "compare/PropertyCatalogue.h"
#include "forms/FormsApi.h"
#include "forms/KindDefaults.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

// The kind whose elements hold the properties of each catalogue run: each compared kind's, and
// the form module's own.
const std::map<int, ObjectKind>& kindOfRun() {
  static const std::map<int, ObjectKind> kinds = [] {
    std::map<int, ObjectKind> byRun = {{CatalogueType::FormModule, ObjectKind::FormModule}};
    for (const CollectionKind& kind : collectionKinds()) byRun.emplace(kind.rules.typeCode, kind.apiKind);
    return byRun;
  }();
  return kinds;
}

TEST(PropertyRegistry, HoldsTheEntriesThatLogicAndReportsRelyOn) {
  using namespace PropertyType;
  const struct {
    int code;
    int type;
    const char* displayName;
    const char* attribute;
  } cases[] = {
      {300, Text, "Name", "Name"},
      {109, Text, "Name", "DSAName"},
      {115, Text, "Name", "DSCName"},
      {65, Text, "Comments", "Comment"},
      {474, Text, "Title", "Title"},
      {9, Text, "Message", "AlertMessage"},
      {527, Text, "WHERE Clause", "WhereClause"},
      {324, Text, "ORDER BY Clause", "OrderByClause"},
      {383, Text, "Query Data Source Name", "QueryDataSourceName"},
      {62, Text, "Column Name", "ColumnName"},
      {399, Text, "Record Group Query", "RecordGroupQuery"},
      {532, Text, "Window", "WindowName"},
      {397, Text, "Record Group", "RecordGroupName"},
      {417, Text, "Return Item", "ReturnItem"},
      {343, Text, "Program Unit Text", "ProgramUnitText"},
      {344, Number, "Program Unit Type", "ProgramUnitType"},
      {489, Text, "Trigger Text", "TriggerText"},
      {59, Number, "Canvas Type", "CanvasType"},
      {25, Text, "Background Color", "BackColor"},
      {33, Text, "Button 1 Label", "Button1Label"},
      {35, Text, "Button 2 Label", "Button2Label"},
      {37, Text, "Button 3 Label", "Button3Label"},
      {146, Text, "Fill Pattern", "FillPattern"},
      {153, Text, "Font Name", "FontName"},
      {159, Text, "Foreground Color", "ForegroundColor"},
      {506, Text, "Visual Attribute Group", "VisualAttributeName"},
      {11, Text, "Alert Style", "AlertStyle"},
      {94, Text, "Default Alert Button", "DefaultAlertButton"},
      {155, Number, "Font Size", "FontSize"},
      {156, Text, "Font Spacing", "FontSpacing"},
      {157, Text, "Font Style", "FontStyle"},
      {158, Text, "Font Weight", "FontWeight"},
      {246, Text, "Language Direction", "LanguageDirection"},
      {528, Boolean, "White on Black", "WhiteOnBlack"},
  };
  for (const auto& c : cases) {
    const PropertyInfo* info = findProperty(c.code);
    ASSERT_NE(info, nullptr) << "code " << c.code;
    EXPECT_EQ(info->type, c.type) << "code " << c.code;
    EXPECT_EQ(info->displayName, c.displayName) << "code " << c.code;
    for (int k = 0; k < kObjectKindCount; ++k)
      EXPECT_EQ(attributeName(*info, static_cast<ObjectKind>(k)), c.attribute) << "code " << c.code;
    EXPECT_EQ(info->defaultText, nullptr) << "code " << c.code;
    EXPECT_EQ(info->defaultValue, 0) << "code " << c.code;
  }
}

TEST(PropertyRegistry, EnumeratedPropertiesKnowTheirWords) {
  const struct {
    int code;
    std::vector<std::pair<std::string_view, int>> words;
  } cases[] = {
      {344, {{"Unknown", 0}, {"Procedure", 1}, {"Function", 2}, {"Package Spec", 3}, {"Package Body", 4}}},
      {59, {{"Content", 0}, {"Stacked", 1}, {"Vertical Toolbar", 2}, {"Horizontal Toolbar", 3}, {"Tab", 4}}},
      {361, {{"Hidden", 0}, {"First Record", 1}, {"All Records", 2}}},
  };
  for (const auto& c : cases) {
    const PropertyInfo* info = findProperty(c.code);
    ASSERT_NE(info, nullptr) << "code " << c.code;
    std::vector<std::pair<std::string_view, int>> words;
    for (const auto& w : info->words) words.emplace_back(w.word, w.number);
    EXPECT_EQ(words, c.words) << "code " << c.code;
  }
}

// A number or a word that stood for two values would read as either.
TEST(PropertyRegistry, EveryWordAndNumberOfAnEnumerationStandsForOneValue) {
  for (const auto& info : allProperties()) {
    std::set<int> numbers;
    std::set<std::string> words;
    for (const auto& w : info.words) {
      EXPECT_TRUE(numbers.insert(w.number).second) << "code " << info.code << ": " << w.number;
      std::string folded = w.word;
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(words.insert(folded).second) << "code " << info.code << ": " << w.word;
    }
  }
}

// The registry's defaults are what an absent attribute reads on the kinds that the defaults table
// does not hold, and on subclassed objects: where the table knows a kind, they must agree with it.
TEST(PropertyRegistry, DefaultsAgreeWithFormsDefaultsOfTheKindsThatShowThem) {
  for (const auto& row : allKindDefaults()) {
    const PropertyInfo* info = findProperty(row.code);
    ASSERT_NE(info, nullptr) << objectKindName(row.kind) << " code " << row.code;
    if (row.sameAs != 0) {
      EXPECT_NE(findProperty(row.sameAs), nullptr) << "code " << row.code;
      continue;
    }
    if (info->defaultText == nullptr && info->defaultValue == 0) continue;
    const std::string value = row.value;
    const std::string where = std::string(objectKindName(row.kind)) + " code " + std::to_string(row.code);
    if (info->type == PropertyType::Text) {
      std::string word = value;
      for (const auto& w : info->words)
        if (std::to_string(w.number) == value) word = w.word;
      EXPECT_STREQ(info->defaultText, word.c_str()) << where;
    } else {
      EXPECT_EQ(info->defaultValue, value == "true" ? 1 : value == "false" ? 0 : std::stoi(value)) << where;
    }
  }
}

TEST(PropertyRegistry, ListsAndTheNextSiblingAreNoValues) {
  for (int code : {3,   15,  29,  40,  61,  63,  88,  89,  135, 161, 221, 222, 229, 250, 254, 255, 259, 277,
                   284, 302, 308, 311, 376, 377, 381, 382, 387, 395, 404, 465, 490, 500, 501, 516, 530})
    EXPECT_EQ(findProperty(code), nullptr) << "code " << code;
  EXPECT_EQ(findProperty(0), nullptr);
  EXPECT_EQ(findProperty(-1), nullptr);
  EXPECT_EQ(findProperty(100000), nullptr);
}

TEST(PropertyRegistry, EveryEntryIsFoundByItsCode) {
  const auto all = allProperties();
  ASSERT_FALSE(all.empty());
  for (const auto& info : all) {
    EXPECT_EQ(findProperty(info.code), &info) << "code " << info.code;
    EXPECT_FALSE(info.displayName.empty()) << "code " << info.code;
    EXPECT_FALSE(info.attribute.empty()) << "code " << info.code;
  }
}

TEST(PropertyRegistry, EveryCataloguePropertyHasATypedEntry) {
  for (const auto& row : PropertyCatalogue::rows()) {
    const PropertyInfo* info = findProperty(row.propertyCode);
    ASSERT_NE(info, nullptr) << "run " << row.typeCode << " code " << row.propertyCode;
    EXPECT_TRUE(info->type == PropertyType::Boolean || info->type == PropertyType::Number ||
                info->type == PropertyType::Text)
        << "code " << row.propertyCode;
  }
}

TEST(PropertyRegistry, NoTwoPropertiesOfOneRunShareAnAttribute) {
  std::map<int, std::map<std::string_view, int>> codeOfAttribute;
  for (const auto& row : PropertyCatalogue::rows()) {
    const auto kind = kindOfRun().find(row.typeCode);
    ASSERT_NE(kind, kindOfRun().end()) << "run " << row.typeCode;
    const PropertyInfo* info = findProperty(row.propertyCode);
    ASSERT_NE(info, nullptr) << "code " << row.propertyCode;
    const auto [it, fresh] =
        codeOfAttribute[row.typeCode].emplace(attributeName(*info, kind->second), row.propertyCode);
    EXPECT_TRUE(fresh) << "run " << row.typeCode << ": codes " << it->second << " and " << row.propertyCode
                       << " both read " << it->first;
  }
}

// Every value the real exports write for a boolean or number property must read as one, and every
// value of an enumerated text as one of its words.
TEST(PropertyRegistry, TypesFitTheValuesOfRealExports) {
  TORVANE_NEED_REAL_EXPORTS();
  std::map<std::string_view, std::vector<const PropertyInfo*>> byAttribute;
  for (const auto& info : allProperties())
    if (info.type != PropertyType::Text || !info.words.empty()) byAttribute[info.attribute].push_back(&info);

  const std::regex attribute(R"re(\s(?:[\w.-]+:)?(\w+)="([^"]*)")re");
  const std::regex decimal("-?[0-9]+");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::realExportsDir())) {
    if (entry.path().extension() != ".xml") continue;
    ++files;
    const std::string content = testing::readFile(entry.path());
    for (std::sregex_iterator m(content.begin(), content.end(), attribute), end; m != end; ++m) {
      const auto found = byAttribute.find((*m)[1].str());
      if (found == byAttribute.end()) continue;
      const std::string value = (*m)[2].str();
      for (const PropertyInfo* info : found->second) {
        bool fits = info->type != PropertyType::Text && std::regex_match(value, decimal);
        if (info->type == PropertyType::Boolean) fits = fits || value == "true" || value == "false";
        for (const auto& w : info->words) fits = fits || w.word == value || std::to_string(w.number) == value;
        EXPECT_TRUE(fits) << entry.path().filename() << ": code " << info->code << " " << info->attribute
                          << "=\"" << value << "\"";
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace torvane
