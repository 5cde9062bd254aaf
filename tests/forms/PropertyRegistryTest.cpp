/*
 * Checks the table that ties each property code to its type, display name, XML attribute, words
 * and default. The tests set the registry against three outside sources: a catalogue typed in
 * below, the table of defaults by kind, and real exported files. They also check it against
 * itself, so that lookup by code reaches each entry and the words of an enumeration stay distinct.
 * Most loops go over the whole registry or catalogue, so a new entry is covered without a new
 * test.
 */
#include "forms/catalogue/PropertyRegistry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/catalogue/KindDefaults.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using K = ObjectKind;

// The comparison's catalogue as its documentation lists it, typed from that list and not from
// the comparison's own table, run by run: the type code, the kind whose elements hold the
// run's properties, and the property codes. The alert's run begins with its message, which
// the comparison examines as well.
const struct CatalogueRun {
  // Used only to name the run in failure messages.
  int typeCode;
  // Passed to attributeName, since an entry can read a different attribute on some kinds.
  ObjectKind kind;
  // A code may stand in several runs, as 65 does, but only once in each: a repeat would fail the
  // test for shared attributes.
  std::vector<int> propertyCodes;
} kDocumentedCatalogue[] = {
    {3, K::Alert, {9, 25, 33, 35, 37, 65, 146, 153, 159, 474, 506, 11, 94, 155, 156, 157, 158, 246, 528}},
    {29, K::Block, {4,   25,  27,  65,  90,  105, 146, 153, 159, 220, 257, 303, 323, 324, 351, 383,
                    402, 420, 424, 498, 506, 527, 104, 106, 155, 156, 157, 158, 242, 246, 256, 275,
                    276, 301, 384, 401, 392, 393, 394, 422, 423, 426, 427, 428, 83,  87,  107, 141,
                    142, 213, 219, 267, 349, 380, 379, 410, 436, 446, 493, 494, 528}},
    {490, K::Trigger, {65, 237, 489, 143, 487, 488, 98, 147, 193}},
    {376, K::ProgramUnit, {65, 343, 344}},
    {40, K::Canvas, {25,  65,  146, 153, 159, 192, 346, 347, 506, 532, 26,  59,  155, 156, 157, 158, 190,
                     246, 463, 464, 466, 467, 517, 518, 519, 520, 521, 522, 529, 388, 431, 439, 515, 528}},
    {15, K::AttachedLibrary, {65, 249, 251, 48}},
    {135, K::Editor, {25,  31,  65,  146, 153, 159, 474, 506, 155, 156,
                      157, 158, 190, 529, 534, 536, 537, 431, 439, 528}},
    {259, K::Lov, {25,  65,  146, 153, 159, 312, 397, 474, 506, 155, 156, 157, 158, 190,
                   246, 269, 529, 536, 537, 17,  18,  20,  22,  23,  24,  151, 528}},
    {395, K::RecordGroup, {65, 399, 396, 400, 48}},
    {530, K::Window, {25,  65,  146, 153, 159, 192, 206, 208, 279, 374, 474, 506,
                      526, 26,  155, 156, 157, 158, 190, 246, 529, 531, 536, 537,
                      54,  194, 214, 272, 278, 295, 299, 409, 431, 439, 528}},
    {516,
     K::VisualAttribute,
     {25, 65, 146, 153, 159, 360, 362, 363, 368, 155, 156, 157, 158, 364, 365, 366, 367, 508, 528}},
    {229, K::Item, {1,   25,  46,  57,  62,  65,  73,  79,  80,  81,  136, 146, 150, 152, 153, 159, 160,
                    192, 195, 197, 208, 212, 217, 243, 260, 264, 305, 314, 325, 346, 347, 353, 355, 360,
                    362, 363, 368, 372, 402, 457, 459, 461, 468, 476, 478, 482, 484, 492, 506, 16,  26,
                    39,  43,  47,  55,  66,  67,  82,  100, 102, 138, 139, 144, 155, 156, 157, 158, 190,
                    210, 211, 215, 231, 230, 234, 240, 246, 262, 263, 266, 268, 273, 313, 317, 318, 321,
                    322, 356, 357, 358, 359, 361, 364, 365, 366, 367, 369, 370, 385, 390, 442, 443, 444,
                    458, 529, 534, 536, 537, 19,  23,  42,  70,  84,  95,  140, 149, 207, 219, 239, 241,
                    258, 281, 297, 316, 315, 319, 320, 375, 379, 386, 406, 408, 430, 431, 432, 433, 434,
                    435, 437, 438, 439, 440, 481, 483, 485, 486, 493, 495, 496, 499, 504, 515, 528}},
    {161, K::FormParameter, {65, 300, 328, 273, 327}},
    {377, K::PropertyClass, {65}},
    {277, K::Menu, {31, 65, 455, 474, 470}},
    {284, K::MenuItem, {68,  65,  153, 197, 199, 208, 235, 243, 285, 286, 453, 506, 69, 155,
                        156, 157, 158, 270, 287, 411, 99,  140, 209, 515, 523, 524, 525}},
    {465, K::TabPage, {65, 243, 140, 515}},
    {296, K::FormModule, {65,  71,  178, 191, 205, 216, 288, 292, 300, 402, 474, 514, 76,
                          223, 228, 246, 275, 276, 293, 294, 298, 418, 505, 86,  460, 502}},
    {404, K::Relation, {21, 85, 378, 65, 92, 93, 232, 91, 405}},
    {108, K::DataSourceArgument, {108, 110, 111, 112}},
    {120, K::DataSourceColumn, {113, 118, 119, 120, 114, 116, 117, 121}},
    {61, K::LovColumnMap, {101, 417, 474}},
    {63, K::RecordGroupColumn, {60, 64, 273}},
    {308, K::ObjectGroup, {65}},
    {311, K::ObjectGroupChild, {65}},
};

// A display name does not identify a property: codes 300, 109 and 115 are all shown as "Name" but
// read Name, DSAName and DSCName. Code that looks up a property therefore has to go by the code or
// the attribute.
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
    // Asking for every kind proves that no kind renames these attributes, so code may read them
    // without knowing the kind of the object.
    for (int k = 0; k < kObjectKindCount; ++k)
      EXPECT_EQ(attributeName(*info, static_cast<ObjectKind>(k)), c.attribute) << "code " << c.code;
    // A null text together with the number 0 means that the entry has no default; the test against
    // the table of defaults skips such entries by the same rule.
    EXPECT_EQ(info->defaultText, nullptr) << "code " << c.code;
    EXPECT_EQ(info->defaultValue, 0) << "code " << c.code;
  }
}

// An enumerated value can be written as its word or as its number, so both sides of each pair
// matter: on code 59, Tab and 4 mean the same canvas type.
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
    // Whole lists are compared, so a word that is missing, added or moved fails as well as a wrong
    // number.
    EXPECT_EQ(words, c.words) << "code " << c.code;
  }
}

// A number or a word that stood for two values would read as either.
TEST(PropertyRegistry, EveryWordAndNumberOfAnEnumerationStandsForOneValue) {
  for (const auto& info : allProperties()) {
    std::set<int> numbers;
    std::set<std::string> words;
    for (const auto& w : info.words) {
      // insert returns false in second when the number is already in the set, which is how a
      // repeat shows.
      EXPECT_TRUE(numbers.insert(w.number).second) << "code " << info.code << ": " << w.number;
      std::string folded = w.word;
      // Words that differ only in case count as the same word here. The cast to unsigned char is
      // needed because tolower is undefined for negative values, which a plain char can hold.
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(words.insert(folded).second) << "code " << info.code << ": " << w.word;
    }
  }
}

// The registry's defaults are what an absent attribute reads on the kinds that the defaults table
// does not hold, and on subclassed objects: where the table knows a kind, they must agree with it.
TEST(PropertyRegistry, DefaultsAgreeWithFormsDefaultsOfTheKindsThatShowThem) {
  // Only entries with a default of their own are compared, so the registry may stay silent where
  // the table has a value, but it may not contradict it.
  for (const auto& row : allKindDefaults()) {
    const PropertyInfo* info = findProperty(row.code);
    ASSERT_NE(info, nullptr) << objectKindName(row.kind) << " code " << row.code;
    // Such a row refers to another property instead of giving a value, so all that can be checked
    // is that the other code exists. Zero means that there is no reference.
    if (row.sameAs != 0) {
      EXPECT_NE(findProperty(row.sameAs), nullptr) << "code " << row.code;
      continue;
    }
    // A default of 0 or false looks the same as no default, so a number or boolean entry holding
    // one is passed over here too.
    if (info->defaultText == nullptr && info->defaultValue == 0) continue;
    const std::string value = row.value;
    const std::string where = std::string(objectKindName(row.kind)) + " code " + std::to_string(row.code);
    if (info->type == PropertyType::Text) {
      // The table may give the number of a word where the registry holds the word itself. A row
      // value of 1 turns into the word numbered 1 before the comparison; a value that matches no
      // number is compared as it stands.
      std::string word = value;
      for (const auto& w : info->words)
        if (std::to_string(w.number) == value) word = w.word;
      // Compares characters and not addresses, and a null default fails instead of being read.
      EXPECT_STREQ(info->defaultText, word.c_str()) << where;
    } else {
      // Booleans are held as 1 and 0, so "true" becomes 1 and "false" 0. Any other value must
      // begin with a decimal number, since stoi throws when it finds none.
      EXPECT_EQ(info->defaultValue, value == "true" ? 1 : value == "false" ? 0 : std::stoi(value)) << where;
    }
  }
}

// These codes stand for lists of objects or for links between them, so reading them as a value has
// to fail. The type codes 108 and 120 are not among them, because the catalogue lists both as
// properties of their own runs as well.
TEST(PropertyRegistry, ListsAndTheNextSiblingAreNoValues) {
  for (int code : {3,   15,  29,  40,  61,  63,  88,  89,  135, 161, 221, 222, 229, 250, 254, 255, 259, 277,
                   284, 302, 308, 311, 376, 377, 381, 382, 387, 395, 404, 465, 490, 500, 501, 516, 530})
    EXPECT_EQ(findProperty(code), nullptr) << "code " << code;
  // Zero, a negative code and one far above the known range must give null, so callers can pass
  // any integer and test the result.
  EXPECT_EQ(findProperty(0), nullptr);
  EXPECT_EQ(findProperty(-1), nullptr);
  EXPECT_EQ(findProperty(100000), nullptr);
}

// Comparing addresses asks for more than equal contents: findProperty must return the very entry
// that allProperties lists. Two entries with the same code would fail too, since one lookup can
// return only one of them.
TEST(PropertyRegistry, EveryEntryIsFoundByItsCode) {
  const auto all = allProperties();
  // Without this an empty registry would pass, as the loop would check nothing.
  ASSERT_FALSE(all.empty());
  for (const auto& info : all) {
    EXPECT_EQ(findProperty(info.code), &info) << "code " << info.code;
    EXPECT_FALSE(info.displayName.empty()) << "code " << info.code;
    EXPECT_FALSE(info.attribute.empty()) << "code " << info.code;
  }
}

// Catches a code that the catalogue documents and the registry lacks, and an entry whose type is
// none of the three that values can have.
TEST(PropertyRegistry, EveryCataloguePropertyHasATypedEntry) {
  for (const auto& run : kDocumentedCatalogue)
    for (int code : run.propertyCodes) {
      const PropertyInfo* info = findProperty(code);
      // Stops the test before the null entry is read, so only the first missing code is reported
      // in one go.
      ASSERT_NE(info, nullptr) << "run " << run.typeCode << " code " << code;
      EXPECT_TRUE(info->type == PropertyType::Boolean || info->type == PropertyType::Number ||
                  info->type == PropertyType::Text)
          << "code " << code;
    }
}

// If two codes of a run read the same attribute, one value in a file would count as two
// properties. The name is taken for the run's kind, so an override can cause a clash or resolve
// one.
TEST(PropertyRegistry, NoTwoPropertiesOfOneRunShareAnAttribute) {
  for (const auto& run : kDocumentedCatalogue) {
    // New for each run, because different kinds may share a name: code 25 reads BackColor in the
    // alert's run and in the block's.
    std::map<std::string_view, int> codeOfAttribute;
    for (int code : run.propertyCodes) {
      const PropertyInfo* info = findProperty(code);
      ASSERT_NE(info, nullptr) << "code " << code;
      // emplace keeps the entry that is already there, so on a clash the message can name the
      // earlier code next to the new one.
      const auto [it, fresh] = codeOfAttribute.emplace(attributeName(*info, run.kind), code);
      EXPECT_TRUE(fresh) << "run " << run.typeCode << ": codes " << it->second << " and " << code
                         << " both read " << it->first;
    }
  }
}

// Every value the real exports write for a boolean or number property must read as one, and every
// value of an enumerated text as one of its words.
TEST(PropertyRegistry, TypesFitTheValuesOfRealExports) {
  TORVANE_NEED_REAL_EXPORTS();
  // Several codes can have the same attribute on different kinds, so each name leads to a list.
  // Texts without words are left out because any value fits them.
  std::map<std::string_view, std::vector<const PropertyInfo*>> byAttribute;
  for (const auto& info : allProperties())
    if (info.type != PropertyType::Text || !info.words.empty()) byAttribute[info.attribute].push_back(&info);

  // Takes the name without its namespace prefix, then the raw value up to the next quote:
  // EVERY_overridden:Title="Main window" gives Title and Main window. The leading space keeps a
  // match from starting inside a longer name.
  const std::regex attribute(R"re(\s(?:[\w.-]+:)?(\w+)="([^"]*)")re");
  const std::regex decimal("-?[0-9]+");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::realExportsDir())) {
    if (entry.path().extension() != ".xml") continue;
    ++files;
    // The matches point into this string, so it has to live as long as the loop over them.
    const std::string content = testing::readFile(entry.path());
    for (std::sregex_iterator m(content.begin(), content.end(), attribute), end; m != end; ++m) {
      const auto found = byAttribute.find((*m)[1].str());
      if (found == byAttribute.end()) continue;
      const std::string value = (*m)[2].str();
      // The pattern does not see which element an attribute belongs to, so the value has to fit
      // every property of that name.
      for (const PropertyInfo* info : found->second) {
        // regex_match needs the whole value to be decimal, so "-12" fits and "12pt" does not.
        // Booleans take true and false besides, and a property with words takes a word or its
        // number; plain digits do not fit an enumerated text unless one of its words has that
        // number.
        bool fits = info->type != PropertyType::Text && std::regex_match(value, decimal);
        if (info->type == PropertyType::Boolean) fits = fits || value == "true" || value == "false";
        for (const auto& w : info->words) fits = fits || w.word == value || std::to_string(w.number) == value;
        EXPECT_TRUE(fits) << entry.path().filename() << ": code " << info->code << " " << info->attribute
                          << "=\"" << value << "\"";
      }
    }
  }
  // A directory without any XML file would otherwise pass with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace torvane
