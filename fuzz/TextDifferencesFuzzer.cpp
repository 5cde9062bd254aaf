// Two texts, split at the first NUL byte: the indexed listing writes exactly what the literal
// line-by-line listing writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compare/TextDifferences.h"
#include "kit/LiteralAlgorithms.h"
#include "kit/RecordedLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static torvane::TextListingStorage storage;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view textA = input.substr(0, split);
  const std::string_view textB =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  torvane::testing::RecordedLines listed;
  torvane::listTextDifferences(textA, textB, storage, listed);
  torvane::testing::RecordedLines literal;
  torvane::testing::literalTextListing(textA, textB, literal);
  if (listed.text() != literal.text()) __builtin_trap();
  return 0;
}
