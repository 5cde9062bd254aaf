#include "compare/ComparedObjects.h"

#include <functional>
#include <vector>

#include "compare/PropertyCatalogue.h"
#include "compare/TextDifferences.h"
#include "ui/UpperCase.h"

namespace torvane {

// Form B's objects by key: each key's objects chained in B's order from the first, in a table
// probed in place, which also records whether an object of Form A had the key.
class ComparedObjects::KeyIndex {
 public:
  explicit KeyIndex(const std::vector<NamedKey>& keys) : keys_(keys), nextSameKey_(keys.size(), kNone) {
    std::size_t size = 16;
    while (size < keys.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    std::vector<int> lastOfKey(size, kNone);
    for (int j = 0; j < static_cast<int>(keys.size()); ++j) {
      const std::size_t slot = find(keys[static_cast<std::size_t>(j)]);
      if (slots_[slot].first == kNone) {
        slots_[slot].first = j;
      } else {
        nextSameKey_[static_cast<std::size_t>(lastOfKey[slot])] = j;
      }
      lastOfKey[slot] = j;
    }
  }

  // The first of B's objects with the key, or kNone; the key is then known to be in Form A.
  int firstMatch(const NamedKey& key) {
    Slot& slot = slots_[find(key)];
    if (slot.first != kNone) slot.matched = true;
    return slot.first;
  }
  int nextMatch(int j) const { return nextSameKey_[static_cast<std::size_t>(j)]; }
  // Whether an object of Form A has the key of B's object.
  bool matched(int j) { return slots_[find(keys_[static_cast<std::size_t>(j)])].matched; }

  static constexpr int kNone = -1;

 private:
  struct Slot {
    int first = kNone;
    bool matched = false;
  };

  // The slot of the key, or the empty slot where it would go.
  std::size_t find(const NamedKey& key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = key.hash & mask;; slot = (slot + 1) & mask)
      if (slots_[slot].first == kNone || keys_[static_cast<std::size_t>(slots_[slot].first)].sameKey(key))
        return slot;
  }

  const std::vector<NamedKey>& keys_;
  std::vector<int> nextSameKey_;
  std::vector<Slot> slots_;
};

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

// Compares the current objects of a and b, property by property, and writes their differences.
class PairComparison {
 public:
  explicit PairComparison(ComparedObjects& a) : a_(a), properties_(comparedProperties(a)) {}

  // The objects under a's cursor and b's, named by a's.
  void compare(ComparedObjects& b) {
    // Most objects of two versions of a module are unchanged: known equal without reading each property.
    if (a_.storedAlike(b)) return;
    bool changedWritten = false;
    for (const auto& property : properties_) {
      // Of an object that changed, most properties still store the same: not read at all.
      if (a_.propertyStoredAlike(b, property.code)) continue;
      const auto values = differingValues(a_, b, property.type, property.code);
      if (!values) continue;
      if (!changedWritten) {
        a_.writeReportLine("\n" + a_.currentName() + " *** CHANGED ***");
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

std::string ComparedObjects::currentName() {
  std::string name = prefixes_[objects_[static_cast<std::size_t>(cursor_)].prefix];
  if (const char* own = textValue(nameCode_)) name += own;
  return name;
}

void ComparedObjects::readKeys() {
  if (keys_) return;
  std::vector<NamedKey> keys;
  keys.reserve(objects_.size());
  const int numberCode = rules_.matchNumberCode;
  for (rewind(); !atEnd(); advance()) {
    NamedKey& named = keys.emplace_back();
    // Upper-cased in place: an ASCII name costs no copy.
    named.key = upperCased(currentName());
    named.number = numberCode != 0 ? numberValue(numberCode) : 0;
    const std::size_t h = std::hash<std::string>{}(named.key);
    named.hash = h ^ (std::hash<std::int32_t>{}(named.number) + 0x9e3779b9 + (h << 6) + (h >> 2));
  }
  keys_ = std::move(keys);
}

void ComparedObjects::compareWith(ComparedObjects& other) {
  ComparedObjects& a = *this;
  ComparedObjects& b = other;
  a.readKeys();
  b.readKeys();
  const std::vector<NamedKey>& keysA = *a.keys_;
  KeyIndex matchesInB(*b.keys_);

  PairComparison pairs(a);
  for (int i = 0; i < a.count(); ++i) {
    const NamedKey& named = keysA[static_cast<std::size_t>(i)];
    int j = matchesInB.firstMatch(named);
    a.moveTo(i);
    if (j == KeyIndex::kNone) {
      a.writeReportLine("\n" + a.currentName() + " *** DELETED ***");
      continue;
    }
    for (; j != KeyIndex::kNone; j = matchesInB.nextMatch(j)) {
      b.moveTo(j);
      pairs.compare(b);
    }
  }

  for (int j = 0; j < b.count(); ++j) {
    if (matchesInB.matched(j)) continue;
    b.moveTo(j);
    a.writeReportLine("\n" + b.currentName() + " *** NEW ***");
  }

  a.moveTo(a.count());
  b.moveTo(b.count());
}

void ComparedObjects::append(ObjectHandle object, std::string prefix) {
  if (prefixes_.empty() || prefixes_.back() != prefix) prefixes_.push_back(std::move(prefix));
  objects_.push_back({object, static_cast<std::uint32_t>(prefixes_.size() - 1)});
}

}  // namespace torvane
