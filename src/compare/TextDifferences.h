#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvane {

// Where a comparison writes its report lines, each ended by one line break.
class LineWriter {
 public:
  virtual ~LineWriter() = default;
  virtual void writeReportLine(std::string_view text) = 0;
};

// The signature of a line's non-blank bytes; blank-only and empty lines give 0.
std::uint32_t lineHash(std::string_view line);

// Equal hashes and the same non-blank characters, until one line runs out.
bool linesMatch(std::string_view p, std::string_view q);

// Working storage of the listing, kept by its owner and reused on every call.
struct TextListingStorage {
  std::vector<std::string> linesA;
  std::vector<std::string> linesB;
  std::vector<std::uint8_t> lineMatched;
  std::vector<std::uint32_t> hashesA;
  std::vector<std::uint32_t> hashesB;
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> linesByHash;
};

// Lists the lines of each text that match no line of the other text, A's then B's.
void listTextDifferences(std::string_view textA, std::string_view textB, TextListingStorage& storage,
                         LineWriter& out);

}  // namespace torvane
