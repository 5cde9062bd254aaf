#include "forms/store/xml/AttributeNames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "forms/catalogue/PropertyRows.h"

namespace torvane::store {

namespace {

using rows::kProperties;

// Attributes that the store reads or writes itself, besides the registry's.
constexpr std::string_view kStoreAttributes[] = {"ParentModule", "ParentModuleType", "ParentType",
                                                 "ParentName",   "ParentFilename",   "ParentFilepath"};

constexpr std::size_t kOverrideCount = [] {
  std::size_t count = 0;
  for (const auto& info : kProperties) count += info.overrides.size();
  return count;
}();

// Every name that has a number, the store's own first and then the registry's in row order,
// each override after its row's attribute; a name given again keeps its first number.
constexpr std::size_t kMostNames = std::size(kStoreAttributes) + kProperties.size() + kOverrideCount;
static_assert(kMostNames < std::numeric_limits<AttributeName>::max(), "too many attribute names");

constexpr std::size_t kMostCharacters = [] {
  std::size_t characters = 0;
  for (const auto name : kStoreAttributes) characters += name.size();
  for (const auto& info : kProperties) {
    characters += info.attribute.size();
    for (const auto& each : info.overrides) characters += each.attribute.size();
  }
  return characters;
}();

// The smallest power of two at least four times the names: the open table stays a quarter full.
constexpr int kSlotBits = [] {
  int bits = 6;
  while ((std::size_t{1} << bits) < kMostNames * 4) ++bits;
  return bits;
}();
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;

// The table is probed once for each attribute of a module, so the hash reads only the length
// and four of the characters, multiplied into the top bits; the registry's names still fall
// apart (the probes are counted when compiled, below).
constexpr std::size_t homeSlot(std::string_view name) {
  const std::size_t size = name.size();
  if (size == 0) return 0;
  const auto at = [name](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(name[i])}; };
  const std::uint32_t sample = at(0) | at(size - 1) << 8 | at(size / 2) << 16 | at(size * 3 / 4) << 24;
  return ((sample ^ static_cast<std::uint32_t>(size) << 24) * 0x27D4EB2FU) >> (32 - kSlotBits);
}

// Every known name in an open table probed in place, made when the program is compiled. A slot
// holds only a number and the names lie in one run of characters, so that the table has no
// pointer for the loader to relocate and a look-up touches few pages.
class NameNumbers {
 public:
  constexpr AttributeName add(std::string_view name) {
    std::size_t slot = homeSlot(name);
    for (; slots_[slot] != kOtherName; slot = (slot + 1) & (kSlotCount - 1))
      if (nameOf(slots_[slot]) == name) return slots_[slot];
    const auto number = static_cast<AttributeName>(++count_);
    places_[number] = {static_cast<std::uint16_t>(used_), static_cast<std::uint16_t>(name.size())};
    for (const char c : name) characters_[used_++] = c;
    slots_[slot] = number;
    return number;
  }

  constexpr AttributeName find(std::string_view name) const {
    for (std::size_t slot = homeSlot(name); slots_[slot] != kOtherName; slot = (slot + 1) & (kSlotCount - 1))
      if (nameOf(slots_[slot]) == name) return slots_[slot];
    return kOtherName;
  }

  // The most slots that a known name's look-up reads.
  constexpr std::size_t mostProbes() const {
    std::size_t most = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
      if (slots_[slot] != kOtherName)
        most = std::max(most, ((slot - homeSlot(nameOf(slots_[slot]))) & (kSlotCount - 1)) + 1);
    return most;
  }

 private:
  struct Place {
    std::uint16_t offset = 0, size = 0;
  };
  static_assert(kMostCharacters <= std::numeric_limits<std::uint16_t>::max());

  constexpr std::string_view nameOf(AttributeName number) const {
    return {characters_.data() + places_[number].offset, places_[number].size};
  }

  std::array<AttributeName, kSlotCount> slots_{};
  std::array<Place, kMostNames + 1> places_{};
  std::array<char, kMostCharacters> characters_{};
  std::size_t count_ = 0, used_ = 0;
};

struct NameTable {
  NameNumbers numbers;
  std::array<AttributeName, kProperties.size()> ofRow{};  // each registry row's usual attribute
  // Each row's overrides in order, the row's first at overridesFrom[row].
  std::array<std::uint16_t, kProperties.size()> overridesFrom{};
  std::array<AttributeName, kOverrideCount> ofOverride{};
};

constexpr NameTable kNames = [] {
  NameTable built;
  for (const auto name : kStoreAttributes) built.numbers.add(name);
  std::uint16_t override = 0;
  for (std::size_t row = 0; row < kProperties.size(); ++row) {
    built.ofRow[row] = built.numbers.add(kProperties[row].attribute);
    built.overridesFrom[row] = override;
    for (const auto& each : kProperties[row].overrides)
      built.ofOverride[override++] = built.numbers.add(each.attribute);
  }
  return built;
}();
static_assert(kNames.numbers.mostProbes() <= 4, "the attribute names' hash no longer sets them apart");

}  // namespace

AttributeName attributeNameOf(std::string_view localName) { return kNames.numbers.find(localName); }

AttributeName attributeNameOf(const PropertyInfo& info, ObjectKind kind) {
  const std::less<> before;
  const bool registered =
      !before(&info, kProperties.data()) && before(&info, kProperties.data() + kProperties.size());
  if (!registered) return attributeNameOf(attributeName(info, kind));
  const auto row = static_cast<std::size_t>(&info - kProperties.data());
  for (std::size_t i = 0; i < info.overrides.size(); ++i)
    if (info.overrides[i].kind == kind) return kNames.ofOverride[kNames.overridesFrom[row] + i];
  return kNames.ofRow[row];
}

}  // namespace torvane::store
