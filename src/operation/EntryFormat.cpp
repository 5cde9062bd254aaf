/*
 * Fills placeholders in one pass from left to right; spare values are ignored.
 */
#include "operation/EntryFormat.h"

namespace torvane {

std::string formatEntry(std::string_view format, std::span<const std::string_view> values) {
  constexpr std::string_view kPlaceholder = "%s";
  std::string entry;
  auto value = values.begin();
  std::size_t from = 0;
  for (auto at = format.find(kPlaceholder); at != std::string_view::npos && value != values.end();
       at = format.find(kPlaceholder, from)) {
    entry.append(format.substr(from, at - from));
    entry.append(*value++);
    from = at + kPlaceholder.size();
  }
  // Placeholders beyond the last value stay as written: "%s-%s" with only "x" gives "x-%s".
  entry.append(format.substr(from));
  return entry;
}

}  // namespace torvane
