#include "compare/TextDifferences.h"

#include <string>

#include "compare/LeadByte.h"

namespace torvane {

namespace {

constexpr std::uint32_t kHashFactor = 6293815;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The byte at i, or the terminating 0 past the end, as the comparison reads it.
unsigned char byteAt(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : 0; }

bool isDoubleByteAt(std::string_view s, std::size_t i) {
  // A lead byte at the very end has no second byte and is compared as a single byte.
  return i + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[i]));
}

// The character walk of linesMatch, for lines whose hashes are already known to agree.
bool sameCharacters(std::string_view p, std::string_view q) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < p.size() && isBlank(p[i])) ++i;
    while (j < q.size() && isBlank(q[j])) ++j;
    if (i == p.size() && j == q.size()) return true;
    if (isDoubleByteAt(p, i) && isDoubleByteAt(q, j)) {
      if (p[i] != q[j] || p[i + 1] != q[j + 1]) return false;
      i += 2;
      j += 2;
    } else {
      if (byteAt(p, i) != byteAt(q, j)) return false;
      ++i;
      ++j;
    }
    // Stops when either line runs out, so "ab" and "abc" pass this walk; only their different
    // hashes keep them apart.
    if (i >= p.size() || j >= q.size()) return true;
  }
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  while (!text.empty()) {
    const auto lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) {
      lines.push_back(text);
      return;
    }
    lines.push_back(text.substr(0, lineEnd));
    text.remove_prefix(lineEnd + 1);
  }
}

void hashLines(const std::vector<std::string_view>& lines, std::vector<std::uint32_t>& hashes) {
  hashes.clear();
  for (const auto line : lines) hashes.push_back(lineHash(line));
}

constexpr int kNoLine = -1;

// The hash with every bit of it in its low bits, which pick its slot.
std::uint32_t spread(std::uint32_t hash) {
  hash ^= hash >> 16;
  hash *= 0x7feb352du;
  hash ^= hash >> 15;
  return hash;
}

// The slot of the hash among the other text's lines, or the empty slot where it would go.
std::size_t slotOf(const TextListingStorage& s, const std::vector<std::uint32_t>& otherHashes,
                   std::uint32_t hash) {
  const std::size_t mask = s.firstOfHash.size() - 1;
  for (std::size_t slot = spread(hash) & mask;; slot = (slot + 1) & mask) {
    const int first = s.firstOfHash[slot];
    if (first == kNoLine || otherHashes[static_cast<std::size_t>(first)] == hash) return slot;
  }
}

// Flags each line of `lines` that matches some line of `others`, found through a table by hash.
void markMatchedLines(TextListingStorage& s, const std::vector<std::string_view>& lines,
                      const std::vector<std::uint32_t>& hashes, const std::vector<std::string_view>& others,
                      const std::vector<std::uint32_t>& otherHashes) {
  std::size_t size = 16;
  while (size < others.size() * 2) size *= 2;
  s.firstOfHash.assign(size, kNoLine);
  s.nextOfHash.assign(others.size(), kNoLine);
  // Each hash's lines chained from the last back to the first; any of them may match.
  for (std::size_t k = 0; k < others.size(); ++k) {
    int& first = s.firstOfHash[slotOf(s, otherHashes, otherHashes[k])];
    s.nextOfHash[k] = first;
    first = static_cast<int>(k);
  }
  s.lineMatched.assign(lines.size(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (int k = s.firstOfHash[slotOf(s, otherHashes, hashes[i])]; k != kNoLine;
         k = s.nextOfHash[static_cast<std::size_t>(k)]) {
      // Most lines that match are the same bytes.
      const std::string_view other = others[static_cast<std::size_t>(k)];
      if (lines[i] == other || sameCharacters(lines[i], other)) {
        s.lineMatched[i] = 1;
        break;
      }
    }
  }
}

void writeUnmatched(const TextListingStorage& s, const std::vector<std::string_view>& lines,
                    LineWriter& out) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!s.lineMatched[i]) out.writeReportLine(std::to_string(i) + ") " + std::string(lines[i]));
}

}  // namespace

std::uint32_t lineHash(std::string_view line) {
  std::uint32_t sum = 0;
  std::uint32_t k = 1;
  std::uint32_t m = kHashFactor;
  for (char c : line) {
    if (isBlank(c)) continue;
    // Each non-blank byte is weighted by its position k and by kHashFactor (F) to the power k, so
    // order counts: "a b" and "ab" both give 97*F + 2*98*F^2, modulo 2^32. The signed cast makes
    // byte 0xE9 count as -23 whether or not plain char is signed.
    sum += k * static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c))) * m;
    m *= kHashFactor;
    ++k;
  }
  return sum;
}

bool linesMatch(std::string_view p, std::string_view q) {
  return lineHash(p) == lineHash(q) && sameCharacters(p, q);
}

void listTextDifferences(std::string_view textA, std::string_view textB, TextListingStorage& storage,
                         LineWriter& out) {
  splitLines(textA, storage.linesA);
  splitLines(textB, storage.linesB);
  hashLines(storage.linesA, storage.hashesA);
  hashLines(storage.linesB, storage.hashesB);

  markMatchedLines(storage, storage.linesA, storage.hashesA, storage.linesB, storage.hashesB);
  out.writeReportLine("\nForm A: \n");
  writeUnmatched(storage, storage.linesA, out);

  // This pass overwrites lineMatched, so A's lines must be written before it.
  markMatchedLines(storage, storage.linesB, storage.hashesB, storage.linesA, storage.hashesA);
  out.writeReportLine("\nForm B: \n");
  writeUnmatched(storage, storage.linesB, out);
}

}  // namespace torvane
