#include "forms/store/AttributeNames.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace torvane::store {

namespace {

// Attributes that the store reads or writes itself, besides the registry's.
constexpr std::string_view kStoreAttributes[] = {"ParentModule", "ParentModuleType", "ParentType",
                                                 "ParentName",   "ParentFilename",   "ParentFilepath"};

struct NameTable {
  std::unordered_map<std::string_view, AttributeName> numbers;
  std::vector<AttributeName> ofRow;  // each registry row's usual attribute
  std::vector<std::pair<const AttributeOverride*, AttributeName>> ofOverride;  // by address

  AttributeName add(std::string_view name) {
    if (numbers.size() >= std::numeric_limits<AttributeName>::max())
      throw std::length_error("too many attribute names");
    return numbers.try_emplace(name, static_cast<AttributeName>(numbers.size() + 1)).first->second;
  }
};

const NameTable& table() {
  static const NameTable names = [] {
    NameTable built;
    for (auto name : kStoreAttributes) built.add(name);
    for (const auto& info : allProperties()) {
      built.ofRow.push_back(built.add(info.attribute));
      for (const auto& override : info.overrides)
        built.ofOverride.emplace_back(&override, built.add(override.attribute));
    }
    // Sorted for the binary search in attributeNameOf. std::less orders pointers into different
    // arrays, which a bare < need not do.
    std::sort(built.ofOverride.begin(), built.ofOverride.end(),
              [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); });
    return built;
  }();
  return names;
}

}  // namespace

AttributeName attributeNameOf(std::string_view localName) {
  const auto& names = table().numbers;
  auto found = names.find(localName);
  return found == names.end() ? kOtherName : found->second;
}

AttributeName attributeNameOf(const PropertyInfo& info, ObjectKind kind) {
  const NameTable& names = table();
  for (const auto& override : info.overrides) {
    if (override.kind != kind) continue;
    auto found = std::lower_bound(names.ofOverride.begin(), names.ofOverride.end(), &override,
                                  [](const auto& entry, const AttributeOverride* wanted) {
                                    return std::less<>{}(entry.first, wanted);
                                  });
    return found != names.ofOverride.end() && found->first == &override ? found->second
                                                                        : attributeNameOf(override.attribute);
  }
  // A row outside the registry's array, such as a copy, has no index into ofRow and goes by its
  // name.
  const auto rows = allProperties();
  const std::less<> before;
  if (before(&info, rows.data()) || !before(&info, rows.data() + rows.size()))
    return attributeNameOf(info.attribute);
  return names.ofRow[static_cast<std::size_t>(&info - rows.data())];
}

}  // namespace torvane::store
