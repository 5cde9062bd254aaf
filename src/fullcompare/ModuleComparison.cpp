#include "fullcompare/ModuleComparison.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "fullcompare/CodeDiff.h"
#include "fullcompare/ElementKinds.h"
#include "fullcompare/KeptOrder.h"
#include "fullcompare/SiblingReader.h"
#include "ui/UpperCase.h"

namespace torvane::full {

namespace {

constexpr std::string_view kParentModule = "ParentModule";

// What matches a sibling across the sides: its label, subtype and upper-cased name.
struct SiblingKey {
  std::string_view label;
  std::string_view key;
  bool operator==(const SiblingKey&) const = default;
};

struct SiblingKeyHash {
  std::size_t operator()(const SiblingKey& key) const {
    const std::hash<std::string_view> hash;
    return hash(key.key) * 31 + hash(key.label);
  }
};

bool isSubclassed(const InspectedElement& element) {
  const auto* parent = findAttribute(element, kParentModule);
  return parent && !parent->written.empty();
}

// A written attribute is judged by its origin. One that is not written counts as inherited when
// the object is subclassed, since its value then comes from the parent.
bool inheritedValue(const InspectedElement& element, const InspectedAttribute* written) {
  return written ? written->origin == ValueOrigin::Inherited : isSubclassed(element);
}

class Comparer {
 public:
  Comparer(const InspectedModule& a, const InspectedModule& b, const ComparisonOptions& options)
      : a_(a),
        b_(b),
        siblingsA_(a.side),
        siblingsB_(b.side),
        ignore_(options.ignore),
        contextLines_(options.contextLines) {}

  FullComparison run() {
    if (a_.root && b_.root)
      comparePair(siblingsA_.rootOf(*a_.root), siblingsB_.rootOf(*b_.root), std::nullopt, true);
    else if (a_.root)
      reportOneSide(siblingsA_.rootOf(*a_.root), a_.side, siblingsA_, ObjectStatus::Deleted, true);
    else if (b_.root)
      reportOneSide(siblingsB_.rootOf(*b_.root), b_.side, siblingsB_, ObjectStatus::New, true);
    return std::move(result_);
  }

 private:
  // A kind gets its entry when its first difference is recorded, which sets the order of the
  // summary; kinds without differences have no entry.
  KindCount& countOf(const std::string& kind) {
    auto found = std::find_if(result_.counts.begin(), result_.counts.end(),
                              [&](const KindCount& count) { return count.kind == kind; });
    if (found != result_.counts.end()) return *found;
    return result_.counts.emplace_back(KindCount{kind, 0, 0, 0, 0});
  }

  // Names the object that a difference is of, as its side reads it.
  void identify(ObjectDifference& difference, const Sibling& sibling, const SiblingReader& siblings,
                ObjectStatus status) const {
    difference.kind = sibling.label();
    difference.subtype = siblings.subtypeOf(sibling);
    difference.owners = owners_;
    difference.name = siblings.nameOf(sibling);
    difference.status = status;
  }

  // Changed and moved are counted separately: an object that moved and has three changed
  // properties adds one to each. The count is taken before the difference is moved into the
  // result.
  void record(ObjectDifference difference) {
    KindCount& count = countOf(difference.kind);
    if (difference.status == ObjectStatus::New) ++count.added;
    if (difference.status == ObjectStatus::Deleted) ++count.deleted;
    if (difference.status == ObjectStatus::Changed) {
      if (!difference.properties.empty() || !difference.texts.empty()) ++count.changed;
      if (difference.move) ++count.moved;
    }
    result_.objects.push_back(std::move(difference));
  }

  void reportOneSide(const Sibling& sibling, const ModuleSide& side, SiblingReader& siblings,
                     ObjectStatus status, bool root = false) {
    ObjectDifference difference;
    identify(difference, sibling, siblings, status);
    listProperties(sibling, side, status, difference);
    if (!root) owners_.push_back({std::string(sibling.label()), difference.name});
    record(std::move(difference));
    for (const auto& child : siblings.childrenOf(*sibling.element))
      reportOneSide(child, side, siblings, status);
    if (!root) owners_.pop_back();
  }

  void comparePair(const Sibling& a, const Sibling& b, std::optional<Move> move, bool root = false) {
    // Named only when it is reported: most pairs are not.
    ObjectDifference difference;
    difference.move = move;
    compareProperties(a, b, difference);
    if (difference.move || !difference.properties.empty() || !difference.texts.empty()) {
      identify(difference, a, siblingsA_, ObjectStatus::Changed);
      record(std::move(difference));
    }
    if (sameChildren(*a.element, *b.element)) return;
    if (!root) owners_.push_back({std::string(a.label()), siblingsA_.nameOf(a)});
    compareChildren(*a.element, *b.element);
    if (!root) owners_.pop_back();
  }

  // What a new or deleted object holds, against nothing on the other side, so that it can be
  // reviewed: each property that the file writes as the object's own with a value other than
  // Forms' default, each text whole, its name and type left to its heading.
  void listProperties(const Sibling& sibling, const ModuleSide& side, ObjectStatus status,
                      ObjectDifference& difference) const {
    const InspectedElement& element = *sibling.element;
    for (const auto& written : element.attributes) {
      const std::string_view attribute = written.name;
      // The heading names the object and its type already.
      if (isBookkeeping(attribute) || attribute == sibling.kind->keyAttribute ||
          attribute == sibling.kind->nameAttribute)
        continue;
      if (written.origin != ValueOrigin::Own || (ignore_.coordinates && isCoordinate(attribute))) continue;
      const PropertyInfo* info = propertyOfAttribute(element, attribute);
      auto value = propertyValue(side, element, attribute, info);
      if (value == formsDefault(side, element, info)) continue;
      std::optional<std::string> nothing;
      auto& valueA = status == ObjectStatus::Deleted ? value : nothing;
      auto& valueB = status == ObjectStatus::Deleted ? nothing : value;
      addDifference(attribute, info, valueA, valueB, difference);
    }
  }

  // The difference of one property's two values, under the name and code the reports give it.
  void addDifference(std::string_view attribute, const PropertyInfo* info, std::optional<std::string> valueA,
                     std::optional<std::string> valueB, ObjectDifference& difference) const {
    std::string property = info ? std::string(info->displayName) : std::string(attribute);
    const std::optional<int> code = info ? std::optional<int>(info->code) : std::nullopt;
    if (isCodeText(attribute)) {
      if (auto text = diffCode(std::move(property), valueA, valueB, ignore_, contextLines_)) {
        text->code = code;
        difference.texts.push_back(std::move(*text));
      }
      return;
    }
    if (!sameValue(valueA, valueB))
      difference.properties.push_back({std::move(property), code, std::move(valueA), std::move(valueB)});
  }

  // A missing value never equals a present one, not even an empty one. Ignoring letter case only
  // matters when both sides have a value.
  bool sameValue(const std::optional<std::string>& a, const std::optional<std::string>& b) const {
    if (a == b) return true;
    return ignore_.letterCase && a && b && upperCased(*a) == upperCased(*b);
  }

  void compareProperty(const Sibling& a, const Sibling& b, std::string_view attribute, bool knownAlike,
                       ObjectDifference& difference) {
    const InspectedElement& elementA = *a.element;
    const InspectedElement& elementB = *b.element;
    const InspectedAttribute* writtenA = findAttribute(elementA, attribute);
    const InspectedAttribute* writtenB = findAttribute(elementB, attribute);
    // A value that an export marks as not the object's own (Forms' default, or inherited)
    // equals the silence of an export that writes only what the object sets.
    if (!writtenA && writtenB && writtenB->origin != ValueOrigin::Own) return;
    if (!writtenB && writtenA && writtenA->origin != ValueOrigin::Own) return;
    if (ignore_.coordinates && isCoordinate(attribute)) return;
    if (ignore_.inherited && inheritedValue(elementA, writtenA) && inheritedValue(elementB, writtenB)) return;

    // Most properties of a changed object did not change, and a value known alike is not read.
    if (knownAlike) return;
    const PropertyInfo* info = propertyOfAttribute(elementA, attribute);
    auto valueA = propertyValue(a_.side, elementA, attribute, info);
    auto valueB = propertyValue(b_.side, elementB, attribute, info);
    addDifference(attribute, info, std::move(valueA), std::move(valueB), difference);
  }

  // Which of the properties written alike read alike on both sides: read from the file on both,
  // or through the Forms API on both where it can tell from what the two objects store, asked
  // once for the pair. A value falls back to the file where the API cannot read it.
  std::vector<bool> readAlike(const InspectedElement& a, const InspectedElement& b,
                              const std::vector<std::string_view>& attributes) const {
    std::vector<bool> known(attributes.size(), false);
    std::vector<int> asked;
    std::vector<std::size_t> askedFor;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
      if (!writtenAlike(a, b, attributes[i])) continue;
      const PropertyInfo* info = propertyOfAttribute(a, attributes[i]);
      const bool throughApiA = info && a.object && a_.side.api;
      const bool throughApiB = info && b.object && b_.side.api;
      if (!throughApiA && !throughApiB) {
        known[i] = true;
      } else if (throughApiA && throughApiB && a_.side.api == b_.side.api && a.kind == b.kind) {
        asked.push_back(info->code);
        askedFor.push_back(i);
      }
    }
    if (asked.empty()) return known;
    std::vector<bool> alike;
    a_.side.api->propertiesStoredAlike(a.kind, a_.side.context, a.object, b_.side.context, b.object, asked,
                                       alike);
    for (std::size_t k = 0; k < asked.size(); ++k)
      if (alike[k]) known[askedFor[k]] = true;
    return known;
  }

  // The same attributes with the same values and origins, in the same order: nothing differs,
  // and most matched objects of two versions of a module are so.
  static bool sameAttributes(const InspectedElement& a, const InspectedElement& b) {
    return std::equal(a.attributes.begin(), a.attributes.end(), b.attributes.begin(), b.attributes.end(),
                      [](const InspectedAttribute& x, const InspectedAttribute& y) {
                        return x.name == y.name && x.origin == y.origin && x.writtenAs(y);
                      });
  }

  // Children written alike, element by element down to the leaves: their pairs match in place and
  // nothing of them differs, so they are not walked. A subclassed element is walked all the same,
  // since what it inherits is read from parent modules that the sides may find apart.
  static bool sameChildren(const InspectedElement& a, const InspectedElement& b) {
    return std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      [](const InspectedElement& x, const InspectedElement& y) {
                        return x.element == y.element && x.kind == y.kind && !isSubclassed(x) &&
                               sameAttributes(x, y) && sameChildren(x, y);
                      });
  }

  void compareProperties(const Sibling& a, const Sibling& b, ObjectDifference& difference) {
    if (sameAttributes(*a.element, *b.element)) return;
    std::vector<std::string_view> attributes;
    for (const auto& written : a.element->attributes) attributes.push_back(written.name);
    for (const auto& written : b.element->attributes)
      if (!findAttribute(*a.element, written.name)) attributes.push_back(written.name);
    std::erase_if(attributes, [&](std::string_view attribute) {
      return isBookkeeping(attribute) || attribute == a.kind->keyAttribute;
    });
    const std::vector<bool> knownAlike = readAlike(*a.element, *b.element, attributes);
    for (std::size_t i = 0; i < attributes.size(); ++i)
      compareProperty(a, b, attributes[i], knownAlike[i], difference);
  }

  // For kinds whose order is navigation order: the matched pairs that moved, by pair number. An
  // object at the same position on both sides did not move, whatever else did.
  std::map<std::size_t, Move> movesOf(std::span<const Sibling> siblingsA, std::span<const Sibling> siblingsB,
                                      const std::vector<std::optional<std::size_t>>& partnerOfA) const {
    std::vector<std::optional<std::size_t>> partnerOfB(siblingsB.size());
    std::map<std::string_view, std::vector<std::size_t>> orderA;  // per label: the pairs in Form A's order
    for (std::size_t i = 0; i < siblingsA.size(); ++i) {
      if (!partnerOfA[i] || !siblingsA[i].kind->ordered) continue;
      partnerOfB[*partnerOfA[i]] = i;
      orderA[siblingsA[i].label()].push_back(i);
    }
    std::vector<std::size_t> rankInB(siblingsA.size());
    std::unordered_map<std::string_view, std::size_t> ranks;
    for (std::size_t j = 0; j < siblingsB.size(); ++j)
      if (partnerOfB[j]) rankInB[*partnerOfB[j]] = ranks[siblingsB[j].label()]++;

    std::map<std::size_t, Move> moves;
    for (const auto& [label, order] : orderA) {
      std::vector<OrderedPair> pairs;
      pairs.reserve(order.size());
      for (std::size_t i : order)
        pairs.push_back({rankInB[i], siblingsA[i].position == siblingsB[*partnerOfA[i]].position});
      const auto kept = keptInOrder(pairs);
      for (std::size_t k = 0; k < order.size(); ++k) {
        if (kept[k] || pairs[k].samePlace) continue;
        const std::size_t i = order[k];
        moves[i] = Move{siblingsA[i].position, siblingsB[*partnerOfA[i]].position};
      }
    }
    return moves;
  }

  static bool writtenAlike(const InspectedElement& a, const InspectedElement& b, std::string_view attribute) {
    if (attribute.empty()) return true;
    const InspectedAttribute* writtenA = findAttribute(a, attribute);
    const InspectedAttribute* writtenB = findAttribute(b, attribute);
    if (!writtenA || !writtenB) return writtenA == writtenB;
    return writtenA->origin == writtenB->origin && writtenA->writtenAs(*writtenB);
  }

  // How many children, from the first, are of the same kinds with their names and keys written
  // alike, place by place, none subclassed: their keys read alike, so that they pair in place,
  // as the keys of all the siblings would pair them, without a name read. Most parents of two
  // versions of a module are so from end to end.
  std::size_t pairedInPlace(const InspectedElement& parentA, const InspectedElement& parentB) {
    const auto alike = [&](const InspectedElement& x, const InspectedElement& y) {
      if (x.element != y.element || (x.object == nullptr) != (y.object == nullptr) || x.kind != y.kind ||
          isSubclassed(x) || isSubclassed(y))
        return false;
      const ElementKind& kind = siblingsA_.kindOf(x.element);
      return writtenAlike(x, y, kind.nameAttribute) && writtenAlike(x, y, kind.keyAttribute);
    };
    const auto endA = std::mismatch(parentA.children.begin(), parentA.children.end(),
                                    parentB.children.begin(), parentB.children.end(), alike)
                          .first;
    return static_cast<std::size_t>(endA - parentA.children.begin());
  }

  void compareChildren(const InspectedElement& parentA, const InspectedElement& parentB) {
    const std::size_t inPlace = pairedInPlace(parentA, parentB);
    const auto siblingsA = siblingsA_.childrenOf(parentA, inPlace);
    const auto siblingsB = siblingsB_.childrenOf(parentB, inPlace);
    // Paired in place from end to end, none moved.
    if (inPlace == siblingsA.size() && inPlace == siblingsB.size()) {
      for (std::size_t i = 0; i < inPlace; ++i) comparePair(siblingsA[i], siblingsB[i], std::nullopt);
      return;
    }

    // Same keys pair up in their order of occurrence: each key's first unmatched sibling of
    // form B, and after each sibling the next of its key.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::unordered_map<SiblingKey, std::size_t, SiblingKeyHash> firstUnmatchedB;
    firstUnmatchedB.reserve(siblingsB.size());
    std::vector<std::size_t> nextOfKeyB(siblingsB.size(), kNone);
    for (std::size_t j = siblingsB.size(); j-- > inPlace;) {
      auto [first, added] =
          firstUnmatchedB.try_emplace(SiblingKey{siblingsB[j].label(), siblingsB[j].key}, j);
      if (!added) {
        nextOfKeyB[j] = first->second;
        first->second = j;
      }
    }
    std::vector<std::optional<std::size_t>> partnerOfA(siblingsA.size());
    std::vector<bool> matchedB(siblingsB.size(), false);
    for (std::size_t i = 0; i < inPlace; ++i) {
      partnerOfA[i] = i;
      matchedB[i] = true;
    }
    for (std::size_t i = inPlace; i < siblingsA.size(); ++i) {
      auto found = firstUnmatchedB.find(SiblingKey{siblingsA[i].label(), siblingsA[i].key});
      if (found == firstUnmatchedB.end() || found->second == kNone) continue;
      partnerOfA[i] = found->second;
      matchedB[found->second] = true;
      found->second = nextOfKeyB[found->second];
    }
    const auto moves = movesOf(siblingsA, siblingsB, partnerOfA);

    for (std::size_t i = 0; i < siblingsA.size(); ++i) {
      if (!partnerOfA[i]) {
        reportOneSide(siblingsA[i], a_.side, siblingsA_, ObjectStatus::Deleted);
        continue;
      }
      auto move = moves.find(i);
      comparePair(siblingsA[i], siblingsB[*partnerOfA[i]],
                  move == moves.end() ? std::nullopt : std::optional<Move>(move->second));
    }
    for (std::size_t j = 0; j < siblingsB.size(); ++j)
      if (!matchedB[j]) reportOneSide(siblingsB[j], b_.side, siblingsB_, ObjectStatus::New);
  }

  const InspectedModule& a_;
  const InspectedModule& b_;
  SiblingReader siblingsA_;
  SiblingReader siblingsB_;
  const IgnoreOptions& ignore_;
  int contextLines_;
  std::vector<OwnerName> owners_;
  FullComparison result_;
};

}  // namespace

FullComparison compareModules(const InspectedModule& a, const InspectedModule& b,
                              const ComparisonOptions& options) {
  return Comparer(a, b, options).run();
}

}  // namespace torvane::full
