/*
 * Builds random module trees from a table of element recipes and derives changed copies of them.
 * Generator descends from the module element, taking attributes and child tags from the recipe and
 * the number of children from the ModuleShape. Changer walks a finished tree with the same recipes
 * and uses a Generator of its own for the objects it adds. All random draws come from the caller's
 * engine, so adding, removing or reordering a draw changes everything generated after it for a
 * given seed.
 */
#include "kit/ModuleGenerator.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace torvane::testing {

namespace {

// Selects the value pool in randomValue. PlsqlText also makes changeValues edit a text line by
// line instead of mostly replacing it whole.
enum class ValueKind { Text, Number, Boolean, PlsqlText, UnitType };

struct AttributeRecipe {
  std::string_view name;
  ValueKind kind;
};

// A child tag an element may hold; how many it gets comes from ModuleShape::counts. With an empty
// type no Type attribute is written.
struct ChildRecipe {
  std::string_view tag;
  std::string_view type;  // the list of a data source argument or column
};

// What one tag may carry. The name attribute is part of the recipe because data source arguments
// and columns use DSAName and DSCName instead of Name.
struct ElementRecipe {
  std::string_view tag;
  std::string_view nameAttribute;
  std::vector<AttributeRecipe> attributes;
  std::vector<ChildRecipe> children;
};

constexpr ValueKind T = ValueKind::Text;
constexpr ValueKind N = ValueKind::Number;
constexpr ValueKind B = ValueKind::Boolean;

// A tag may be listed several times under one owner with different types, and each entry draws its
// own number from the same bounds. With Block/DataSourceArgument at {3, 3} a block gets 9
// arguments, 3 per type. The nesting must stay free of cycles, because Generator::element recurses
// along it.
const std::vector<ElementRecipe>& elementRecipes() {
  static const std::vector<ElementRecipe> recipes = {
      {"FormModule",
       "Name",
       {{"Comment", T}, {"Title", T}},
       {{"Alert", ""},
        {"AttachedLibrary", ""},
        {"Block", ""},
        {"Canvas", ""},
        {"Editor", ""},
        {"LOV", ""},
        {"ModuleParameter", ""},
        {"Menu", ""},
        {"ObjectGroup", ""},
        {"ProgramUnit", ""},
        {"PropertyClass", ""},
        {"RecordGroup", ""},
        {"Trigger", ""},
        {"VisualAttribute", ""},
        {"Window", ""}}},
      {"LibraryModule", "Name", {}, {{"ProgramUnit", ""}}},
      {"Alert",
       "Name",
       {{"Comment", T}, {"Title", T}, {"Button1Label", T}, {"FontSize", N}, {"WhiteOnBlack", B}},
       {}},
      {"AttachedLibrary", "Name", {{"Comment", T}}, {}},
      {"Block",
       "Name",
       {{"Comment", T}, {"WhereClause", T}, {"OrderByClause", T}, {"FontSize", N}, {"WhiteOnBlack", B}},
       {{"Item", ""},
        {"DataSourceArgument", "Delete"},
        {"DataSourceArgument", "Insert"},
        {"DataSourceArgument", "Query"},
        {"DataSourceColumn", "Lock"},
        {"DataSourceColumn", "Query"},
        {"DataSourceColumn", "Update"},
        {"Relation", ""},
        {"Trigger", ""}}},
      {"Item",
       "Name",
       {{"Comment", T}, {"ColumnName", T}, {"FontSize", N}, {"WhiteOnBlack", B}},
       {{"Trigger", ""}}},
      {"DataSourceArgument", "DSAName", {{"DSAMode", T}, {"DSAValue", T}}, {}},
      {"DataSourceColumn", "DSCName", {{"DSCLength", N}, {"DSCMandatory", B}, {"DSCType", T}}, {}},
      {"Relation", "Name", {{"Comment", T}}, {}},
      {"Canvas",
       "Name",
       {{"Comment", T}, {"FontSize", N}, {"WhiteOnBlack", B}, {"WindowName", T}},
       {{"TabPage", ""}}},
      {"TabPage", "Name", {{"Comment", T}}, {}},
      {"Editor", "Name", {{"Comment", T}, {"Title", T}, {"FontSize", N}}, {}},
      {"LOV", "Name", {{"Comment", T}, {"Title", T}, {"RecordGroupName", T}}, {{"LOVColumnMapping", ""}}},
      {"LOVColumnMapping", "Name", {{"DisplayWidth", N}, {"ReturnItem", T}, {"Title", T}}, {}},
      {"ModuleParameter", "Name", {{"Comment", T}}, {}},
      {"Menu", "Name", {{"Comment", T}, {"Title", T}}, {{"MenuItem", ""}}},
      {"MenuItem", "Name", {{"Comment", T}, {"FontName", T}}, {}},
      {"ObjectGroup", "Name", {{"Comment", T}}, {{"ObjectGroupChild", ""}}},
      {"ObjectGroupChild", "Name", {{"Comment", T}}, {}},
      {"ProgramUnit",
       "Name",
       {{"Comment", T}, {"ProgramUnitType", ValueKind::UnitType}, {"ProgramUnitText", ValueKind::PlsqlText}},
       {}},
      {"PropertyClass", "Name", {{"Comment", T}}, {{"Trigger", ""}}},
      {"RecordGroup", "Name", {{"Comment", T}, {"RecordGroupQuery", T}}, {{"RecordGroupColumn", ""}}},
      {"RecordGroupColumn", "Name", {{"ColumnDataType", T}, {"MaximumLength", N}}, {}},
      {"Trigger", "Name", {{"Comment", T}, {"FireInQuery", B}, {"TriggerText", ValueKind::PlsqlText}}, {}},
      {"VisualAttribute", "Name", {{"Comment", T}, {"FontSize", N}, {"WhiteOnBlack", B}}, {}},
      {"Window", "Name", {{"Comment", T}, {"Title", T}, {"WhiteOnBlack", B}}, {}},
  };
  return recipes;
}

// A tag without an entry falls back to the first recipe, FormModule, and would get a Comment and a
// Title. A tag added as a child therefore needs a recipe of its own.
const ElementRecipe& recipeOf(std::string_view tag) {
  for (const auto& recipe : elementRecipes())
    if (recipe.tag == tag) return recipe;
  return elementRecipes().front();
}

// The array size is deduced, so a pool can grow without a change here. The template parameters T
// and N hide the constants of the same names above.
template <typename T, std::size_t N>
const T& pick(std::mt19937& random, const T (&choices)[N]) {
  return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Uses up one draw whatever p is. The draw is not below 0, so a p of 0 gives false.
bool chance(std::mt19937& random, double p) {
  return std::uniform_real_distribution<double>(0, 1)(random) < p;
}

// Both bounds are included, and the first must not exceed the second: {200, 200} gives exactly
// 200.
int between(std::mt19937& random, std::pair<int, int> bounds) {
  return std::uniform_int_distribution<int>(bounds.first, bounds.second)(random);
}

const char* const kPlsqlLines[] = {
    "begin",
    "end;",
    "  x := 1;",
    "  y := x + 1;",
    "null;",
    "",
    "  if a then",
    "  else",
    "  end if;",
    "  message('done');",
    "return;",
    "exception",
    "  when others then null;",
};

// Every third line from the first is numbered when asked for: of 200 lines, those at 0, 3 and so
// on up to 198, 67 in all. With serial 100 the line at 3 reads v3 := 3, since 100 % 97 is 3. A
// count of 0 gives an empty text.
std::string plsqlText(std::mt19937& random, std::pair<int, int> lineCount, bool numbered, int serial) {
  std::string text;
  const int lines = between(random, lineCount);
  for (int i = 0; i < lines; ++i) {
    // Numbered lines keep the large texts from being made of a handful of lines only.
    text += numbered && i % 3 == 0 ? "  v" + std::to_string(serial % 97) + " := " + std::to_string(i) + ";"
                                   : pick(random, kPlsqlLines);
    if (i + 1 < lines) text += '\n';
  }
  return text;
}

std::string randomValue(std::mt19937& random, std::string_view tag, ValueKind kind, const ModuleShape& shape,
                        int serial) {
  // The pool holds near misses on purpose of comparison: x against X, x with a trailing blank, an
  // inner line break, and NULL, which literalValue also writes for a missing text.
  static const char* const kTexts[] = {"", "x", "X", "NULL", "two words", "line\nbreak", "x "};
  static const char* const kNumbers[] = {"-5", "5", "0", "12"};
  static const char* const kBooleans[] = {"true", "false", "2"};
  static const char* const kUnitTypes[] = {"Procedure", "Function", "Package Spec", "Package Body"};
  switch (kind) {
    case ValueKind::Text:
      return pick(random, kTexts);
    case ValueKind::Number:
      return pick(random, kNumbers);
    case ValueKind::Boolean:
      return pick(random, kBooleans);
    case ValueKind::UnitType:
      return pick(random, kUnitTypes);
    case ValueKind::PlsqlText:
      // The tag matters only here, to choose between the line bounds of triggers and of program
      // units.
      return plsqlText(random, tag == "Trigger" ? shape.triggerLines : shape.unitLines, shape.uniqueNames,
                       serial);
  }
  return {};
}

// Numbers the objects of one tree. It keeps references to the engine and the shape, so both must
// outlive it.
class Generator {
 public:
  // Serials from firstSerial on, so that the objects of another generator get other unique names.
  Generator(std::mt19937& random, const ModuleShape& shape, int firstSerial = 0)
      : random_(random), shape_(shape), serial_(firstSerial) {}

  XmlElement element(std::string_view tag, std::string_view type) {
    const ElementRecipe& recipe = recipeOf(tag);
    XmlElement element{std::string(tag), {}, {}};
    // The name comes first because it advances serial_, which the PL/SQL lines of this same
    // element then use.
    element.set(recipe.nameAttribute, name(tag));
    if (!type.empty()) element.set("Type", std::string(type));
    // With unique names every attribute is set and no draw is spent; otherwise about one in five
    // is left out, so that missing properties occur as well.
    for (const auto& attribute : recipe.attributes)
      if (shape_.uniqueNames || chance(random_, 0.8))
        element.set(attribute.name, randomValue(random_, tag, attribute.kind, shape_, serial_));
    for (const auto& child : recipe.children) {
      const auto bounds = shape_.counts.find(std::string(tag) + "/" + std::string(child.tag));
      if (bounds == shape_.counts.end()) continue;
      // The number of children is drawn once, before the loop, and not again at each test.
      for (int n = between(random_, bounds->second), i = 0; i < n; ++i)
        element.children.push_back(this->element(child.tag, child.type));
    }
    return element;
  }

  std::string name(std::string_view tag) {
    static const char* const kPool[] = {"A", "a", "B", "B_2", "b_2", "C", ""};
    // The counter advances for pool names too, so serial() counts the elements named so far from
    // firstSerial on.
    ++serial_;
    if (shape_.uniqueNames) return std::string(tag) + "_" + std::to_string(serial_);
    return pick(random_, kPool);
  }

  int serial() const { return serial_; }

 private:
  std::mt19937& random_;
  const ModuleShape& shape_;
  int serial_;
};

// Turns Block_7 into bLOCK_7. The result still equals the old name once both are upper-cased, so
// the two are taken for the same object.
std::string flippedCase(std::string name) {
  for (char& c : name)
    c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                    : static_cast<char>(std::toupper(c));
  return name;
}

// Moves, repeats, re-indents, blanks, changes or drops lines.
std::string changedText(const std::string& text, std::mt19937& random, const Changes& changes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test includes the end of the text, so a final break yields a last empty line and an empty
  // text yields one empty line. Joining the untouched lines below thus gives back the same text,
  // final break included.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<std::string> changed;
  for (const auto& line : lines) {
    if (!chance(random, changes.values)) {
      changed.push_back(line);
      continue;
    }
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
      case 0:
        break;  // dropped
      case 1:
        changed.push_back(line);
        changed.push_back(line);
        break;
      case 2:
        changed.push_back("\t " + line + "  ");
        break;
      case 3:
        changed.push_back(line);
        changed.push_back(" \t");
        break;
      case 4:
        changed.push_back(line + " -- changed");
        break;
      default:
        // Inserted at the front, so several moved lines end up in reverse order: the last one
        // moved stands first.
        changed.insert(changed.begin(), line);
        break;  // moved to the top
    }
  }
  std::string out;
  for (std::size_t i = 0; i < changed.size(); ++i) out += (i == 0 ? "" : "\n") + changed[i];
  return out;
}

class Changer {
 public:
  // Added objects are numbered from 100,000,001, far above the serials of a generated module,
  // which start at 1. With unique names an added object therefore does not pair with an existing
  // one by accident.
  static constexpr int kAddedSerials = 100'000'000;

  Changer(std::mt19937& random, const ModuleShape& shape, const Changes& changes)
      : random_(random), generator_(random, shape, kAddedSerials), shape_(shape), changes_(changes) {}

  // Touches only the attributes of the recipe, so name and Type stay as they are. At a rate of
  // 0.2, a PL/SQL text that is present is edited by lines with a chance of 0.2 * 0.8 = 0.16. The
  // remaining cases remove the attribute or draw a new value, which may happen to equal the old
  // one.
  void changeValues(XmlElement& element) {
    const ElementRecipe& recipe = recipeOf(element.tag);
    for (const auto& attribute : recipe.attributes) {
      if (!chance(random_, changes_.values)) continue;
      const std::string* old = element.attribute(attribute.name);
      if (attribute.kind == ValueKind::PlsqlText && old != nullptr && chance(random_, 0.8)) {
        element.set(attribute.name, changedText(*old, random_, changes_));
      } else if (chance(random_, 0.15)) {
        element.remove(attribute.name);
      } else {
        element.set(attribute.name,
                    randomValue(random_, element.tag, attribute.kind, shape_, generator_.serial()));
      }
    }
  }

  void changeChildren(XmlElement& element) {
    std::vector<XmlElement> children;
    for (auto& child : element.children) {
      // One roll is split into four equal bands. With structure at 0.1, p is 0.025: below 0.025
      // the child is dropped, below 0.05 duplicated, below 0.075 renamed by case, below 0.1
      // followed by a new sibling, and otherwise kept.
      const double p = changes_.structure / 4;
      const double roll = std::uniform_real_distribution<double>(0, 1)(random_);
      if (roll < p) continue;  // dropped
      // Changed before it is duplicated, so both copies carry the same values.
      change(child);
      if (roll < 2 * p) children.push_back(child);  // duplicated
      if (roll >= 2 * p && roll < 3 * p) {
        const std::string nameAttribute(recipeOf(child.tag).nameAttribute);
        if (const std::string* name = child.attribute(nameAttribute))
          child.set(nameAttribute, flippedCase(*name));
      }
      const bool added = roll >= 3 * p && roll < 4 * p;
      // Tag and type are copied out before the move below, which empties child and leaves the type
      // pointer unusable.
      const std::string tag = child.tag;
      const std::string* type = child.attribute("Type");
      const std::string listType = type != nullptr ? *type : "";
      children.push_back(std::move(child));
      if (added) children.push_back(generator_.element(tag, listType));
    }
    element.children = std::move(children);
  }

  // Recurses through changeChildren. The element passed in is itself neither dropped nor renamed,
  // so the module keeps its name.
  void change(XmlElement& element) {
    changeValues(element);
    changeChildren(element);
  }

 private:
  std::mt19937& random_;
  Generator generator_;
  const ModuleShape& shape_;
  const Changes& changes_;
};

}  // namespace

// Gives bounds to every pair in the recipes: 0 to 4 directly under the module and 0 to 2 deeper
// down. Names come from the pool, as uniqueNames stays false.
ModuleShape smallRandomShape() {
  ModuleShape shape;
  for (const auto& recipe : elementRecipes())
    for (const auto& child : recipe.children)
      shape.counts[std::string(recipe.tag) + "/" + std::string(child.tag)] =
          recipe.tag == "FormModule" || recipe.tag == "LibraryModule" ? std::pair{0, 4} : std::pair{0, 2};
  return shape;
}

ModuleShape largeFormShape(int scale) {
  ModuleShape shape;
  shape.uniqueNames = true;
  shape.triggerLines = {4, 12};
  shape.unitLines = {200, 200};
  // Sets 3 for every pair first; the assignments below then overwrite single pairs and must stay
  // after this loop.
  for (const auto& recipe : elementRecipes())
    for (const auto& child : recipe.children)
      shape.counts[std::string(recipe.tag) + "/" + std::string(child.tag)] = {3, 3};
  for (const char* top :
       {"Alert", "AttachedLibrary", "Canvas", "Editor", "LOV", "ModuleParameter", "Menu", "ObjectGroup",
        "PropertyClass", "RecordGroup", "Trigger", "VisualAttribute", "Window"})
    shape.counts[std::string("FormModule/") + top] = {20 * scale, 20 * scale};
  // Only counts directly under the module are multiplied, so the size grows in step with the
  // scale. At scale 1, 200 blocks of 25 items make 5,000 items and as many item triggers.
  shape.counts["FormModule/Block"] = {200 * scale, 200 * scale};
  shape.counts["FormModule/ProgramUnit"] = {1000 * scale, 1000 * scale};
  shape.counts["Block/Item"] = {25, 25};
  shape.counts["Item/Trigger"] = {1, 1};
  shape.counts["Block/Trigger"] = {2, 2};
  shape.counts["PropertyClass/Trigger"] = {1, 1};
  return shape;
}

ModuleShape largeLibraryShape(int scale) {
  ModuleShape shape;
  shape.uniqueNames = true;
  shape.unitLines = {200, 200};
  shape.counts["LibraryModule/ProgramUnit"] = {1000 * scale, 1000 * scale};
  return shape;
}

// A new Generator starts at 0, so with unique names the module is FormModule_1, and two forms
// generated this way share their first names.
XmlElement generateForm(std::mt19937& random, const ModuleShape& shape) {
  return Generator(random, shape).element("FormModule", "");
}

XmlElement generateLibrary(std::mt19937& random, const ModuleShape& shape) {
  return Generator(random, shape).element("LibraryModule", "");
}

XmlElement changedCopy(const XmlElement& module, std::mt19937& random, const ModuleShape& shape,
                       const Changes& changes) {
  // The copy holds its own children, so the original module stays unchanged and can serve as Form
  // A.
  XmlElement copy = module;
  Changer(random, shape, changes).change(copy);
  return copy;
}

}  // namespace torvane::testing
