#include "compare/ComparedObjects.h"

#include <optional>
#include <vector>

#include "compare/PropertyCatalogue.h"
#include "compare/TextDifferences.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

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

std::vector<int> codesOf(const std::vector<TypedProperty>& properties) {
  std::vector<int> codes;
  codes.reserve(properties.size());
  for (const auto& property : properties) codes.push_back(property.code);
  return codes;
}

// Compares the current objects of a and b, property by property, and writes their differences.
class PairComparison {
 public:
  explicit PairComparison(ComparedObjects& a)
      : a_(a), properties_(comparedProperties(a)), codes_(codesOf(properties_)) {}

  // The objects under a's cursor and b's, named by a's, when they are not stored alike.
  void compareChanged(ComparedObjects& b) {
    // Of an object that changed, most properties still store the same: not read at all.
    a_.propertiesStoredAlike(b, codes_, storedAlike_);
    bool changedWritten = false;
    for (std::size_t i = 0; i < properties_.size(); ++i) {
      if (storedAlike_[i]) continue;
      const TypedProperty& property = properties_[i];
      const auto values = differingValues(a_, b, property.type, property.code);
      if (!values) continue;
      if (!changedWritten) {
        a_.writeReportLine(a_.markedLine(" *** CHANGED ***"));
        changedWritten = true;
      }
      writeDetail(property.code, values->valueA, values->valueB);
    }
  }

 private:
  void writeDetail(int code, const std::string& valueA, const std::string& valueB) {
    // Put together in one text kept for the pair walk, where each part had made a text of its own.
    line_.assign("\n*** ").append(propertyDisplayName(a_.api(), a_.context(), code)).append(" ***");
    if (code == a_.rules().plsqlTextCode) {
      a_.writeReportLine(line_);
      listTextDifferences(valueA, valueB, listing_, a_);
      return;
    }
    const bool open = a_.rules().detail == DetailForm::Open;
    line_.append(open ? "\nForm A: \n" : "\nForm A: ").append(valueA);
    line_.append(open ? "\nForm B: \n" : "\nForm B: ").append(valueB);
    a_.writeReportLine(line_);
  }

  ComparedObjects& a_;
  std::vector<TypedProperty> properties_;
  std::vector<int> codes_;         // of properties_, as the Forms API takes them
  std::vector<bool> storedAlike_;  // of the pair being compared, for each of properties_
  TextListingStorage listing_;
  std::string line_;  // the detail being written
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
  api_.getBoolProp(kind_, context_, currentObject(), property, value).ignore();
  return value;
}

std::int32_t ComparedObjects::numberValue(int property) {
  std::int32_t value = 0;
  api_.getNumProp(kind_, context_, currentObject(), property, value).ignore();
  return value;
}

const char* ComparedObjects::textValue(int property) {
  const char* value = nullptr;
  api_.getTextProp(kind_, context_, currentObject(), property, value).ignore();
  return value;
}

std::string ComparedObjects::currentName() { return markedLine({}).substr(1); }

std::string ComparedObjects::markedLine(std::string_view mark) {
  const std::string_view prefix = view(prefixes_[objects_[static_cast<std::size_t>(cursor_)].prefix].name);
  const char* ownName = textValue(nameCode_);
  const std::string_view own = ownName != nullptr ? std::string_view(ownName) : std::string_view();
  // Made at its length at once, where joining its parts made a text of each.
  std::string line;
  line.reserve(1 + prefix.size() + own.size() + mark.size());
  line.append("\n").append(prefix).append(own).append(mark);
  return line;
}

void ComparedObjects::readKeys() {
  if (keys_) return;
  // Each name upper-cased whole, its list's prefix then its own name, into texts_, which then
  // stops growing and can be viewed.
  struct Named {
    Place upperName;
    std::int32_t number;
  };
  std::vector<Named> names;
  names.reserve(objects_.size());
  const int numberCode = rules_.matchNumberCode;
  for (rewind(); !atEnd(); advance()) {
    const Place prefix = prefixes_[objects_[static_cast<std::size_t>(cursor_)].prefix].upper;
    const std::size_t from = texts_.size();
    texts_.append(texts_, prefix.at, prefix.size);
    if (const char* own = textValue(nameCode_)) appendUpperCased(texts_, own);
    names.push_back({appended(from), numberCode != 0 ? numberValue(numberCode) : 0});
  }
  std::vector<MatchKey> keys;
  keys.reserve(names.size());
  for (const Named& named : names) keys.emplace_back(view(named.upperName), named.number);
  keys_ = std::move(keys);
}

void ComparedObjects::compareWith(ComparedObjects& other) {
  ComparedObjects& a = *this;
  ComparedObjects& b = other;
  a.readKeys();
  b.readKeys();
  const std::vector<MatchKey>& keysA = *a.keys_;
  KeyIndex matchesInB(*b.keys_);

  // Made at the first pair that is not stored alike: most kinds of two versions have none.
  std::optional<PairComparison> pairs;
  for (int i = 0; i < a.count(); ++i) {
    const MatchKey& named = keysA[static_cast<std::size_t>(i)];
    int j = matchesInB.firstMatch(named);
    a.moveTo(i);
    if (j == KeyIndex::kNone) {
      a.writeReportLine(a.markedLine(" *** DELETED ***"));
      continue;
    }
    for (; j != KeyIndex::kNone; j = matchesInB.nextMatch(j)) {
      b.moveTo(j);
      // Most objects of two versions of a module are unchanged: known equal without reading each property.
      if (a.storedAlike(b)) continue;
      if (!pairs) pairs.emplace(a);
      pairs->compareChanged(b);
    }
  }

  for (int j = 0; j < b.count(); ++j) {
    if (matchesInB.matched(j)) continue;
    b.moveTo(j);
    a.writeReportLine(b.markedLine(" *** NEW ***"));
  }

  a.moveTo(a.count());
  b.moveTo(b.count());
}

std::uint32_t ComparedObjects::addPrefix(std::string_view lead, std::string_view ownerNames,
                                         std::string_view upperOwnerNames) {
  const std::size_t nameFrom = texts_.size();
  texts_ += lead;
  texts_ += ownerNames;
  const Place name = appended(nameFrom);
  const std::size_t upperFrom = texts_.size();
  texts_ += lead;
  texts_ += upperOwnerNames;
  prefixes_.push_back({name, appended(upperFrom)});
  return static_cast<std::uint32_t>(prefixes_.size() - 1);
}

void ComparedObjects::append(ObjectHandle object, std::uint32_t prefix) {
  objects_.push_back({object, prefix});
}

}  // namespace torvane
