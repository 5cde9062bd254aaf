/*
 * Flattens the catalogue runs into one constant table at compile time and lets each cursor step
 * through the rows of a single type code.
 */
#include "compare/PropertyCatalogue.h"

#include <array>
#include <cstddef>

#include "compare/CatalogueRuns.h"

namespace torvane {

namespace {

constexpr std::size_t totalRows() {
  std::size_t total = 0;
  for (const auto& run : kCatalogueRuns) total += run.propertyCodes.size();
  return total;
}
// Ties kRowCount to the runs: with too few codes the last rows would stay zero.
static_assert(totalRows() == PropertyCatalogue::kRowCount);

constexpr std::array<CatalogueRow, PropertyCatalogue::kRowCount> flatten() {
  std::array<CatalogueRow, PropertyCatalogue::kRowCount> rows{};
  std::size_t next = 0;
  for (const auto& run : kCatalogueRuns)
    for (int code : run.propertyCodes) rows[next++] = {run.typeCode, code};
  return rows;
}

constexpr auto kRows = flatten();

}  // namespace

std::span<const CatalogueRow> PropertyCatalogue::rows() { return kRows; }

int PropertyCatalogue::selectType(int typeCode) {
  // The scan starts from the top, so a type can be selected again after its run was walked.
  cursor_ = 0;
  while (cursor_ < kRowCount && kRows[cursor_].typeCode != typeCode) ++cursor_;
  return cursor_;
}

bool PropertyCatalogue::atEndOfType(int typeCode) const {
  // The bound is tested first because the cursor may equal kRowCount, where there is no row to
  // read.
  return cursor_ >= kRowCount || kRows[cursor_].typeCode != typeCode;
}

// Valid only while the cursor is on a row, so test atEndOfType first.
int PropertyCatalogue::currentPropertyCode() const { return kRows[cursor_].propertyCode; }

}  // namespace torvane
