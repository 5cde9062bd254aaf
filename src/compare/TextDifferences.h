#pragma once

#include <cstdint>
#include <string_view>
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

// Working storage of the listing, kept by its owner and reused on every call, so that a listing
// takes no memory of its own once the largest texts were listed.
struct TextListingStorage {
  std::vector<std::string_view> linesA;  // in the texts listed
  std::vector<std::string_view> linesB;
  std::vector<std::uint8_t> lineMatched;
  std::vector<std::uint32_t> hashesA;
  std::vector<std::uint32_t> hashesB;
  // The other text's lines by hash: the first line of each hash in a table probed in place, and
  // each line's next line of the same hash.
  std::vector<int> firstOfHash;
  std::vector<int> nextOfHash;
};

// Lists the lines of each text that match no line of the other text, A's then B's.
void listTextDifferences(std::string_view textA, std::string_view textB, TextListingStorage& storage,
                         LineWriter& out);

}  // namespace torvane
