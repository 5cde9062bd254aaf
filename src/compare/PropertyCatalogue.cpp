/*
 * Flattens the catalogue's runs into one constant table at compile time and walks it with a
 * cursor. selectType puts the cursor on a type's first row; currentPropertyCode and nextRow then
 * step through the run until atEndOfType is true.
 */
#include "compare/PropertyCatalogue.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "compare/CatalogueRuns.h"

namespace torvane {

namespace {

constexpr std::size_t totalRows() {
  std::size_t total = 0;
  for (const auto& run : kCatalogueRuns) total += run.propertyCodes.size();
  return total;
}
// A run that gains or loses a code stops the build here until kRowCount agrees.
static_assert(totalRows() == PropertyCatalogue::kRowCount);

constexpr std::array<CatalogueRow, PropertyCatalogue::kRowCount> flatten() {
  std::array<CatalogueRow, PropertyCatalogue::kRowCount> rows{};
  std::size_t next = 0;
  for (const auto& run : kCatalogueRuns)
    for (int code : run.propertyCodes) rows[next++] = {run.typeCode, code};
  return rows;
}

constexpr auto kRows = flatten();

// The row where each run starts, so that a type's first row is found among the runs.
constexpr auto kRunStarts = [] {
  std::array<int, std::size(kCatalogueRuns)> starts{};
  int next = 0;
  for (std::size_t run = 0; run < std::size(kCatalogueRuns); ++run) {
    // Runs of 3, 2 and 4 codes start at rows 0, 3 and 5.
    starts[run] = next;
    next += static_cast<int>(kCatalogueRuns[run].propertyCodes.size());
  }
  return starts;
}();

}  // namespace

std::span<const CatalogueRow> PropertyCatalogue::rows() { return kRows; }

int PropertyCatalogue::selectType(int typeCode) {
  // A type without rows leaves the cursor here, where atEndOfType is true at once.
  cursor_ = kRowCount;
  for (std::size_t run = 0; run < std::size(kCatalogueRuns); ++run)
    if (kCatalogueRuns[run].typeCode == typeCode && !kCatalogueRuns[run].propertyCodes.empty()) {
      cursor_ = kRunStarts[run];
      break;
    }
  return cursor_;
}

bool PropertyCatalogue::atEndOfType(int typeCode) const {
  return cursor_ >= kRowCount || kRows[cursor_].typeCode != typeCode;
}

// Must not be called with the cursor at kRowCount, which is past the last row.
int PropertyCatalogue::currentPropertyCode() const { return kRows[cursor_].propertyCode; }

}  // namespace torvane
