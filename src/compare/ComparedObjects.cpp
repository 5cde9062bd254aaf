#include "compare/ComparedObjects.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "compare/PropertyCatalogue.h"
#include "compare/TextDifferences.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// What identifies an object across the two modules: Forms names are matched without regard to case.
struct MatchKey {
  std::string upperName;
  std::int32_t number = 0;
  bool operator==(const MatchKey&) const = default;
};

struct MatchKeyHash {
  std::size_t operator()(const MatchKey& key) const {
    const std::size_t h = std::hash<std::string>{}(key.upperName);
    return h ^ (std::hash<std::int32_t>{}(key.number) + 0x9e3779b9 + (h << 6) + (h >> 2));
  }
};

// An object's report name as stored, and its key.
struct NamedKey {
  std::string name;
  MatchKey key;
};

// Every object's name and key, read once, in the objects' order.
std::vector<NamedKey> readKeys(ComparedObjects& objects) {
  std::vector<NamedKey> keys;
  keys.reserve(static_cast<std::size_t>(objects.count()));
  const int numberCode = objects.rules().matchNumberCode;
  for (objects.rewind(); !objects.atEnd(); objects.advance()) {
    std::string name = objects.currentName();
    MatchKey key{upperCased(name), numberCode != 0 ? objects.numberValue(numberCode) : 0};
    keys.push_back({std::move(name), std::move(key)});
  }
  return keys;
}

struct TypedProperty {
  int code;
  int type;
};

// The kind's catalogue run with each property's type, without the types that are never compared.
std::vector<TypedProperty> comparedProperties(const ComparedObjects& a) {
  std::vector<TypedProperty> properties;
  const int typeCode = a.rules().typeCode;
  PropertyCatalogue catalogue;
  for (catalogue.selectType(typeCode); !catalogue.atEndOfType(typeCode); catalogue.nextRow()) {
    const int code = catalogue.currentPropertyCode();
    const int type = propertyValueType(a.api(), a.context(), code);
    if (isComparedType(type)) properties.push_back({code, type});
  }
  return properties;
}

// Compares the current objects of a and b, property by property, and writes their differences.
class PairComparison {
 public:
  explicit PairComparison(ComparedObjects& a) : a_(a), properties_(comparedProperties(a)) {}

  void compare(ComparedObjects& b, const std::string& name) {
    // Most objects of two versions of a module are unchanged: known equal without reading each property.
    if (a_.storedAlike(b)) return;
    bool changedWritten = false;
    for (const auto& property : properties_) {
      const auto values = differingValues(a_, b, property.type, property.code);
      if (!values) continue;
      if (!changedWritten) {
        a_.writeReportLine("\n" + name + " *** CHANGED ***");
        changedWritten = true;
      }
      writeDetail(property.code, values->valueA, values->valueB);
    }
  }

 private:
  void writeDetail(int code, const std::string& valueA, const std::string& valueB) {
    const std::string heading = "\n*** " + propertyDisplayName(a_.api(), a_.context(), code) + " ***";
    if (code == a_.rules().plsqlTextCode) {
      a_.writeReportLine(heading);
      listTextDifferences(valueA, valueB, listing_, a_);
    } else if (a_.rules().detail == DetailForm::Open) {
      a_.writeReportLine(heading + "\nForm A: \n" + valueA + "\nForm B: \n" + valueB);
    } else {
      a_.writeReportLine(heading + "\nForm A: " + valueA + "\nForm B: " + valueB);
    }
  }

  ComparedObjects& a_;
  std::vector<TypedProperty> properties_;
  TextListingStorage listing_;
};

}  // namespace

ComparedObjects::ComparedObjects(FormsApi& api, ContextHandle context, ObjectKind kind, int nameCode,
                                 const ComparisonRules& rules, ComparisonReport& report,
                                 std::string_view header)
    : api_(api),
      context_(context),
      kind_(kind),
      nameCode_(nameCode),
      rules_(rules),
      section_(report, header) {}

std::int32_t ComparedObjects::boolValue(int property) {
  std::int32_t value = 0;
  api_.getBoolProp(kind_, context_, currentObject(), property, value);
  return value;
}

std::int32_t ComparedObjects::numberValue(int property) {
  std::int32_t value = 0;
  api_.getNumProp(kind_, context_, currentObject(), property, value);
  return value;
}

const char* ComparedObjects::textValue(int property) {
  const char* value = nullptr;
  api_.getTextProp(kind_, context_, currentObject(), property, value);
  return value;
}

std::string ComparedObjects::currentName() {
  std::string name = objects_[static_cast<std::size_t>(cursor_)].prefix;
  if (const char* own = textValue(nameCode_)) name += own;
  return name;
}

void ComparedObjects::compareWith(ComparedObjects& other) {
  ComparedObjects& a = *this;
  ComparedObjects& b = other;
  const std::vector<NamedKey> keysA = readKeys(a);
  const std::vector<NamedKey> keysB = readKeys(b);

  std::unordered_map<MatchKey, std::vector<int>, MatchKeyHash> matchesInB;
  for (int j = 0; j < b.count(); ++j) matchesInB[keysB[static_cast<std::size_t>(j)].key].push_back(j);

  PairComparison pairs(a);
  for (int i = 0; i < a.count(); ++i) {
    const NamedKey& named = keysA[static_cast<std::size_t>(i)];
    const auto matches = matchesInB.find(named.key);
    if (matches == matchesInB.end()) {
      a.writeReportLine("\n" + named.name + " *** DELETED ***");
      continue;
    }
    a.moveTo(i);
    for (int j : matches->second) {
      b.moveTo(j);
      pairs.compare(b, named.name);
    }
  }

  std::unordered_set<MatchKey, MatchKeyHash> inA;
  for (const auto& named : keysA) inA.insert(named.key);
  for (const auto& named : keysB)
    if (!inA.contains(named.key)) a.writeReportLine("\n" + named.name + " *** NEW ***");

  a.moveTo(a.count());
  b.moveTo(b.count());
}

void ComparedObjects::append(ObjectHandle object, std::string prefix) {
  objects_.push_back({object, std::move(prefix)});
}

}  // namespace torvane
