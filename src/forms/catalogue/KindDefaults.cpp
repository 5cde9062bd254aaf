#include "forms/catalogue/KindDefaults.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

namespace torvane {

namespace {

using K = ObjectKind;

// A default that Forms takes from another property of the object.
constexpr KindDefault derived(ObjectKind kind, int code, int source) { return {kind, code, nullptr, source}; }

// The defaults that a Dump="All" export writes under its "_default" prefix, for the kinds it holds
// (form module, block, item, canvas, window, trigger, data source column), as it writes them; and
// Forms' documented defaults of the alert and the form parameter, which no such export holds and
// which the default-mode exports leave out.
constexpr auto kDefaults = std::to_array<KindDefault>({
    // FormModule
    {K::FormModule, 48, "0"},
    {K::FormModule, 65, ""},
    {K::FormModule, 76, "0"},
    {K::FormModule, 86, "1"},
    {K::FormModule, 178, ""},
    {K::FormModule, 191, ""},
    {K::FormModule, 205, ""},
    {K::FormModule, 216, ""},
    {K::FormModule, 223, "0"},
    {K::FormModule, 228, "0"},
    {K::FormModule, 246, "0"},
    {K::FormModule, 275, "0"},
    {K::FormModule, 276, "0"},
    {K::FormModule, 292, ""},
    {K::FormModule, 298, "0"},
    {K::FormModule, 402, ""},
    {K::FormModule, 418, "1"},
    {K::FormModule, 460, "true"},
    {K::FormModule, 502, "true"},
    {K::FormModule, 505, "0"},
    {K::FormModule, 514, ""},
    // Alert
    {K::Alert, 11, "0"},  // Stop
    {K::Alert, 33, "OK"},
    {K::Alert, 35, "Cancel"},
    {K::Alert, 37, ""},
    {K::Alert, 94, "0"},  // Button 1
    // Block
    {K::Block, 4, ""},
    {K::Block, 25, ""},
    {K::Block, 48, "0"},
    {K::Block, 65, ""},
    {K::Block, 83, "true"},
    {K::Block, 87, "true"},
    {K::Block, 90, ""},
    {K::Block, 104, "1"},
    derived(K::Block, 105, 383),
    {K::Block, 106, "1"},
    {K::Block, 107, "false"},
    {K::Block, 141, "false"},
    {K::Block, 142, "false"},
    {K::Block, 146, ""},
    {K::Block, 159, ""},
    {K::Block, 213, "false"},
    {K::Block, 219, "true"},
    {K::Block, 220, ""},
    {K::Block, 242, "3"},
    {K::Block, 246, "0"},
    {K::Block, 256, "2"},
    {K::Block, 257, ""},
    {K::Block, 275, "0"},
    {K::Block, 276, "0"},
    {K::Block, 301, "0"},
    {K::Block, 303, ""},
    {K::Block, 323, ""},
    {K::Block, 324, ""},
    {K::Block, 349, "false"},
    {K::Block, 351, ""},
    {K::Block, 379, "true"},
    {K::Block, 380, "false"},
    {K::Block, 384, "1"},
    {K::Block, 392, "0"},
    {K::Block, 393, "1"},
    {K::Block, 394, "0"},
    {K::Block, 401, "0"},
    {K::Block, 402, ""},
    {K::Block, 410, "false"},
    {K::Block, 420, ""},
    {K::Block, 423, "0"},
    {K::Block, 424, ""},
    {K::Block, 427, "0"},
    {K::Block, 428, "0"},
    {K::Block, 436, "false"},
    {K::Block, 446, "false"},
    {K::Block, 493, "true"},
    {K::Block, 494, "false"},
    {K::Block, 498, ""},
    {K::Block, 506, "DEFAULT"},
    {K::Block, 527, ""},
    // Canvas
    {K::Canvas, 25, ""},
    {K::Canvas, 26, "1"},
    {K::Canvas, 48, "0"},
    {K::Canvas, 59, "0"},
    {K::Canvas, 65, ""},
    {K::Canvas, 146, ""},
    {K::Canvas, 153, ""},
    {K::Canvas, 155, "0"},
    {K::Canvas, 156, "4"},
    {K::Canvas, 157, "0"},
    {K::Canvas, 158, "4"},
    {K::Canvas, 159, ""},
    {K::Canvas, 192, ""},
    {K::Canvas, 246, "0"},
    {K::Canvas, 346, ""},
    {K::Canvas, 347, "0"},
    {K::Canvas, 388, "false"},
    {K::Canvas, 431, "false"},
    {K::Canvas, 439, "false"},
    {K::Canvas, 463, "0"},
    {K::Canvas, 464, "0"},
    {K::Canvas, 466, "0"},
    {K::Canvas, 467, "0"},
    {K::Canvas, 506, "DEFAULT"},
    {K::Canvas, 515, "true"},
    {K::Canvas, 519, "0"},
    {K::Canvas, 520, "0"},
    {K::Canvas, 521, "0"},
    {K::Canvas, 522, "0"},
    // Item
    {K::Item, 1, ""},
    {K::Item, 16, "0"},
    {K::Item, 19, "false"},
    {K::Item, 23, "false"},
    {K::Item, 25, ""},
    {K::Item, 26, "1"},
    {K::Item, 39, "0"},
    {K::Item, 42, "false"},
    {K::Item, 43, "0"},
    {K::Item, 46, ""},
    {K::Item, 47, "1"},
    {K::Item, 48, "0"},
    {K::Item, 55, "1"},
    {K::Item, 62, ""},
    {K::Item, 65, ""},
    {K::Item, 66, "0"},
    {K::Item, 67, "0"},
    {K::Item, 70, "false"},
    {K::Item, 73, ""},
    {K::Item, 79, ""},
    {K::Item, 80, ""},
    {K::Item, 81, ""},
    {K::Item, 82, "0"},
    {K::Item, 84, "true"},
    {K::Item, 95, "false"},
    {K::Item, 100, "0"},
    {K::Item, 136, ""},
    {K::Item, 138, "0"},
    {K::Item, 139, "0"},
    {K::Item, 140, "true"},
    {K::Item, 144, "0"},
    {K::Item, 146, ""},
    {K::Item, 149, "false"},
    {K::Item, 150, ""},
    {K::Item, 152, ""},
    {K::Item, 153, ""},
    {K::Item, 155, "0"},
    {K::Item, 156, "4"},
    {K::Item, 157, "0"},
    {K::Item, 158, "4"},
    {K::Item, 159, ""},
    {K::Item, 160, ""},
    {K::Item, 192, ""},
    {K::Item, 195, ""},
    {K::Item, 197, ""},
    {K::Item, 207, "false"},
    {K::Item, 208, ""},
    {K::Item, 210, "0"},
    {K::Item, 211, "6"},
    {K::Item, 212, ""},
    {K::Item, 215, "0"},
    {K::Item, 217, ""},
    {K::Item, 219, "true"},
    {K::Item, 230, "8"},
    {K::Item, 234, "3"},
    {K::Item, 239, "false"},
    {K::Item, 240, "0"},
    {K::Item, 241, "true"},
    {K::Item, 243, ""},
    {K::Item, 246, "0"},
    {K::Item, 258, "false"},
    {K::Item, 260, ""},
    {K::Item, 262, "0"},
    {K::Item, 263, "0"},
    {K::Item, 264, ""},
    {K::Item, 268, "0"},
    {K::Item, 273, "30"},
    {K::Item, 281, "true"},
    {K::Item, 297, "false"},
    {K::Item, 305, ""},
    {K::Item, 313, "0"},
    {K::Item, 314, ""},
    {K::Item, 315, "true"},
    {K::Item, 316, "true"},
    {K::Item, 317, "-1"},
    {K::Item, 318, "1"},
    {K::Item, 319, "true"},
    {K::Item, 320, "true"},
    {K::Item, 321, "0"},
    {K::Item, 322, "0"},
    {K::Item, 325, ""},
    {K::Item, 346, ""},
    {K::Item, 347, "0"},
    {K::Item, 353, ""},
    {K::Item, 356, "0"},
    {K::Item, 357, "0"},
    {K::Item, 358, "0"},
    {K::Item, 359, "0"},
    {K::Item, 363, ""},
    {K::Item, 364, "0"},
    {K::Item, 365, "4"},
    {K::Item, 366, "0"},
    {K::Item, 367, "4"},
    {K::Item, 368, ""},
    {K::Item, 369, "3"},
    {K::Item, 370, "0"},
    {K::Item, 372, "DEFAULT"},
    {K::Item, 375, "false"},
    {K::Item, 379, "true"},
    {K::Item, 385, "0"},
    {K::Item, 386, "false"},
    {K::Item, 390, "0"},
    {K::Item, 397, ""},
    {K::Item, 402, ""},
    {K::Item, 406, "true"},
    {K::Item, 408, "false"},
    {K::Item, 430, "false"},
    {K::Item, 431, "false"},
    {K::Item, 433, "true"},
    {K::Item, 434, "false"},
    {K::Item, 435, "false"},
    {K::Item, 437, "true"},
    {K::Item, 438, "true"},
    {K::Item, 439, "false"},
    {K::Item, 440, "true"},
    {K::Item, 442, "0"},
    {K::Item, 443, "3"},
    {K::Item, 444, "0"},
    {K::Item, 457, ""},
    {K::Item, 458, "0"},
    {K::Item, 459, ""},
    {K::Item, 461, ""},
    {K::Item, 476, ""},
    {K::Item, 478, ""},
    {K::Item, 481, "false"},
    {K::Item, 482, ""},
    {K::Item, 483, "false"},
    {K::Item, 484, ""},
    {K::Item, 485, "true"},
    {K::Item, 486, "true"},
    {K::Item, 492, ""},
    {K::Item, 493, "true"},
    {K::Item, 495, "true"},
    {K::Item, 496, "false"},
    {K::Item, 499, "true"},
    {K::Item, 504, "false"},
    {K::Item, 506, "DEFAULT"},
    {K::Item, 515, "true"},
    {K::Item, 534, "2"},
    // FormParameter
    {K::FormParameter, 273, "30"},
    {K::FormParameter, 327, "0"},  // Char
    // DataSourceColumn
    {K::DataSourceColumn, 48, "0"},
    {K::DataSourceColumn, 117, ""},
    {K::DataSourceColumn, 121, ""},
    // Trigger
    {K::Trigger, 48, "0"},
    {K::Trigger, 65, ""},
    {K::Trigger, 98, "false"},
    {K::Trigger, 143, "0"},
    {K::Trigger, 147, "true"},
    {K::Trigger, 193, "false"},
    {K::Trigger, 237, ""},
    {K::Trigger, 487, "0"},
    {K::Trigger, 488, "0"},
    // Window
    {K::Window, 25, ""},
    {K::Window, 26, "1"},
    {K::Window, 48, "0"},
    {K::Window, 54, "true"},
    {K::Window, 65, ""},
    {K::Window, 146, ""},
    {K::Window, 153, ""},
    {K::Window, 155, "0"},
    {K::Window, 156, "4"},
    {K::Window, 157, "0"},
    {K::Window, 158, "4"},
    {K::Window, 159, ""},
    {K::Window, 192, ""},
    {K::Window, 194, "false"},
    {K::Window, 206, ""},
    {K::Window, 208, ""},
    {K::Window, 214, "true"},
    {K::Window, 246, "0"},
    {K::Window, 272, "true"},
    {K::Window, 278, "true"},
    {K::Window, 279, ""},
    {K::Window, 295, "false"},
    {K::Window, 299, "true"},
    {K::Window, 374, ""},
    {K::Window, 409, "true"},
    {K::Window, 431, "false"},
    {K::Window, 439, "false"},
    {K::Window, 506, "DEFAULT"},
    {K::Window, 526, ""},
    {K::Window, 531, "0"},
    {K::Window, 536, "0"},
    {K::Window, 537, "0"},
});

constexpr bool before(const KindDefault& a, const KindDefault& b) {
  return std::tuple(a.kind, a.code) < std::tuple(b.kind, b.code);
}

constexpr bool orderedAndUnique() {
  for (std::size_t i = 1; i < kDefaults.size(); ++i)
    if (!before(kDefaults[i - 1], kDefaults[i])) return false;
  return true;
}
static_assert(orderedAndUnique(), "defaults must be ordered by kind and code, each pair once");

// A default taken from another property is that property's own value or default, never a chain.
constexpr bool derivedFromPlainDefaults() {
  for (const auto& row : kDefaults)
    for (const auto& source : kDefaults)
      if (row.sameAs != 0 && source.kind == row.kind && source.code == row.sameAs && source.sameAs != 0)
        return false;
  return true;
}
static_assert(derivedFromPlainDefaults(), "a derived default must not name another derived one");

// Each kind's rows by code, as one more than the row's place in the table (0 for none): a
// comparison asks for every property that an object does not write, millions in a large pair.
constexpr int kLastCode =
    std::max_element(kDefaults.begin(), kDefaults.end(),
                     [](const auto& a, const auto& b) { return a.code < b.code; }) -> code;
using RowsByCode = std::array<std::array<std::uint16_t, kLastCode + 1>, kObjectKindCount>;
static_assert(kDefaults.size() < 0xFFFF, "a row's place must fit the table of rows by code");
constexpr RowsByCode kRowsByCode = [] {
  RowsByCode rows{};
  for (std::size_t row = 0; row < kDefaults.size(); ++row)
    rows[static_cast<std::size_t>(kDefaults[row].kind)][static_cast<std::size_t>(kDefaults[row].code)] =
        static_cast<std::uint16_t>(row + 1);
  return rows;
}();

}  // namespace

const KindDefault* findKindDefault(ObjectKind kind, int code) {
  if (code < 0 || code > kLastCode) return nullptr;
  const std::uint16_t row = kRowsByCode[static_cast<std::size_t>(kind)][static_cast<std::size_t>(code)];
  return row == 0 ? nullptr : &kDefaults[row - 1u];
}

std::span<const KindDefault> allKindDefaults() { return kDefaults; }

}  // namespace torvane
