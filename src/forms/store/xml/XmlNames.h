#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace torvane::store {

// The name without its namespace prefix.
std::string_view localName(std::string_view qualified);
// The namespace prefix, empty when there is none.
std::string_view prefixOf(std::string_view qualified);

bool isNamespaceDeclaration(std::string_view attributeName);

// How many bytes from the text on lie in the file's bytes, none when it lies elsewhere: a name
// or value of the parsed document lies in them, one set since, or the library's empty text, not.
inline std::size_t readableFrom(const char* text, std::string_view fileBytes) {
  const std::less<const char*> before;
  const char* const end = fileBytes.data() + fileBytes.size();
  if (before(text, fileBytes.data()) || !before(text, end)) return 0;
  return static_cast<std::size_t>(end - text);
}

// The place of a name's first colon or its terminator. The library keeps no lengths: eight bytes
// are looked at at once while that many may be read, the rest one by one.
inline std::size_t colonOrEnd(const char* name, std::size_t readable) {
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080, kColons = kOnes * ':';
    // The high bit of each zero byte, and maybe of bytes after one, never of a byte before it.
    const auto zeroBytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    for (; readable - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, name + at, sizeof word);
      if (const std::uint64_t found = zeroBytes(word) | zeroBytes(word ^ kColons); found != 0)
        return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  while (name[at] != ':' && name[at] != '\0') ++at;
  return at;
}

// A qualified name split at its first colon, found in the one look at the name that also
// measures it; the prefix is empty when there is no colon. A name of the parsed document is
// looked at in words, the bytes after it being the file's.
struct QualifiedName {
  std::string_view whole;
  std::string_view prefix;
  std::string_view local;

  explicit QualifiedName(const char* name, std::string_view fileBytes = {}) {
    const std::size_t colon = colonOrEnd(name, readableFrom(name, fileBytes));
    if (name[colon] == '\0') {
      whole = local = std::string_view(name, colon);
      return;
    }
    std::size_t length = colon + 1;
    while (name[length] != '\0') ++length;
    whole = std::string_view(name, length);
    prefix = whole.substr(0, colon);
    local = whole.substr(colon + 1);
  }
  bool declaresNamespace() const { return whole == "xmlns" || prefix == "xmlns"; }
};

// Whether two names are the same, told for a name of four to sixteen bytes by comparing its
// first and last words in place rather than by a call: asked for nearly every attribute of a load.
inline bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const std::size_t size = a.size();
  const auto sameWords = [&]<typename Word>(Word) {
    Word first[2], last[2];
    std::memcpy(&first[0], a.data(), sizeof(Word));
    std::memcpy(&first[1], b.data(), sizeof(Word));
    std::memcpy(&last[0], a.data() + size - sizeof(Word), sizeof(Word));
    std::memcpy(&last[1], b.data() + size - sizeof(Word), sizeof(Word));
    return first[0] == first[1] && last[0] == last[1];
  };
  if (size >= 8 && size <= 16) return sameWords(std::uint64_t{});
  if (size >= 4 && size < 8) return sameWords(std::uint32_t{});
  return a == b;
}

// An attribute beside its split name, and an element beside its own and its attributes', as a
// walk of the document splits them once for everything that reads them.
struct SplitAttribute {
  explicit SplitAttribute(pugi::xml_attribute split, std::string_view fileBytes = {})
      : attribute(split), name(split.name(), fileBytes) {}
  pugi::xml_attribute attribute;
  QualifiedName name;
};
struct SplitElement {
  pugi::xml_node node;
  QualifiedName name;
  std::span<const SplitAttribute> attributes;
};
// The element's attributes with their names split, in the element's order.
std::vector<SplitAttribute> splitAttributesOf(pugi::xml_node element);

// Exports mark a value inherited from the subclass parent with a prefix ending so.
inline constexpr std::string_view kInheritedSuffix = "_inherited";
bool marksInherited(std::string_view qualified);

// The namespace that the prefix (empty: the default namespace) has at that element.
std::optional<std::string> namespaceOf(pugi::xml_node element, std::string_view prefix);
// Whether the prefix means that namespace at that element.
bool inNamespace(pugi::xml_node element, std::string_view prefix, std::string_view uri);
// Whether the element or any element below it declares a namespace.
bool declaresNamespaceWithin(pugi::xml_node subtree);

// A namespace prefix made from a module name: characters a prefix cannot hold become '_'.
std::string prefixFromName(std::string_view name);

// A prefix for the namespace that is usable at `scope`: `wanted` when it is free or already
// means that namespace, otherwise a variant of it; declared on the document's root if needed.
std::string declarePrefix(pugi::xml_node scope, std::string_view wanted, std::string_view uri);

}  // namespace torvane::store
