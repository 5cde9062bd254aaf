#include "forms/store/xml/AttributeNames.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace torvane::store {

namespace {

// Attributes that the store reads or writes itself, besides the registry's.
constexpr std::string_view kStoreAttributes[] = {"ParentModule", "ParentModuleType", "ParentType",
                                                 "ParentName",   "ParentFilename",   "ParentFilepath"};

// FNV-1a: names are short, and the table is probed once for each attribute of a module.
std::uint32_t hashOf(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

// Every known name in an open table probed in place, at most a quarter full.
class NameNumbers {
 public:
  AttributeName add(std::string_view name) {
    if (AttributeName known = find(name); known != kOtherName) return known;
    if (count_ + 1 >= std::numeric_limits<AttributeName>::max())
      throw std::length_error("too many attribute names");
    if ((count_ + 1) * 4 > slots_.size()) grow();
    const auto number = static_cast<AttributeName>(++count_);
    place(name, number);
    return number;
  }

  AttributeName find(std::string_view name) const {
    if (slots_.empty()) return kOtherName;
    for (std::size_t slot = hashOf(name) & (slots_.size() - 1); slots_[slot].number != kOtherName;
         slot = (slot + 1) & (slots_.size() - 1))
      if (slots_[slot].name == name) return slots_[slot].number;
    return kOtherName;
  }

 private:
  struct Slot {
    std::string_view name;
    AttributeName number = kOtherName;
  };

  void place(std::string_view name, AttributeName number) {
    std::size_t slot = hashOf(name) & (slots_.size() - 1);
    while (slots_[slot].number != kOtherName) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = {name, number};
  }

  void grow() {
    std::vector<Slot> previous = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, previous.size() * 2), Slot{});
    for (const auto& slot : previous)
      if (slot.number != kOtherName) place(slot.name, slot.number);
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

struct NameTable {
  NameNumbers numbers;
  std::vector<AttributeName> ofRow;  // each registry row's usual attribute
  std::vector<std::pair<const AttributeOverride*, AttributeName>> ofOverride;  // by address

  AttributeName add(std::string_view name) { return numbers.add(name); }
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
    std::sort(built.ofOverride.begin(), built.ofOverride.end(),
              [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); });
    return built;
  }();
  return names;
}

}  // namespace

AttributeName attributeNameOf(std::string_view localName) { return table().numbers.find(localName); }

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
  const auto rows = allProperties();
  const std::less<> before;
  if (before(&info, rows.data()) || !before(&info, rows.data() + rows.size()))
    return attributeNameOf(info.attribute);
  return names.ofRow[static_cast<std::size_t>(&info - rows.data())];
}

}  // namespace torvane::store
