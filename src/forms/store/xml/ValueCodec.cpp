#include "forms/store/xml/ValueCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace torvane::store {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The blanks other than the space that XML reads as a space where a value writes them out.
bool isBlankToNormalise(char c) { return c == '\t' || c == '\n' || c == '\r'; }

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

struct Reference {
  std::uint32_t code;
  std::size_t length;
};

// The code point of a reference's body "#N;" (or, where hexadecimal is allowed, "#xH;") at the
// start of text, and its length; any value that fits in 32 bits.
std::optional<Reference> referenceBodyAt(std::string_view text, bool hexadecimal) {
  if (text.size() < 3 || text[0] != '#') return std::nullopt;
  int base = 10;
  std::size_t start = 1;
  if (hexadecimal && text[1] == 'x') {
    base = 16;
    start = 2;
  }
  std::uint32_t code = 0;
  const char* digits = text.data() + start;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(digits, last, code, base);
  if (end == digits || end == last || *end != ';') return std::nullopt;
  if (error != std::errc()) code = kLastCodePoint + 1;
  return Reference{code, static_cast<std::size_t>(end - text.data()) + 1};
}

// The same with its ampersand: "&#N;" or "&#xH;".
std::optional<Reference> numericReferenceAt(std::string_view text, bool hexadecimal) {
  if (text.empty() || text[0] != '&') return std::nullopt;
  auto reference = referenceBodyAt(text.substr(1), hexadecimal);
  if (reference) ++reference->length;
  return reference;
}

// A reference of the export's second escaping that decodes to a character.
std::optional<Reference> referenceAt(std::string_view text) {
  auto reference = numericReferenceAt(text, false);
  // A NUL would cut the text short, and a surrogate is no character.
  if (!reference || reference->code == 0 || reference->code > kLastCodePoint || isSurrogate(reference->code))
    return std::nullopt;
  return reference;
}

struct NamedEntity {
  std::string_view name;
  char character;
};
constexpr std::string_view kEscapedAmpersand = "&amp;";

constexpr NamedEntity kPredefinedEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// What is wrong with the reference that the ampersand starting the text begins; none when it
// is a numeric reference to a character XML allows or an entity reference.
std::optional<std::string> ampersandProblem(std::string_view rest) {
  if (auto reference = numericReferenceAt(rest, true)) return xmlCharacterProblem(reference->code);
  auto semicolon = rest.find(';');
  std::string_view name = rest.substr(1, semicolon == std::string_view::npos ? 0 : semicolon - 1);
  if (name.empty() || name.find_first_of(" \t\r\n&<\"'#") != std::string_view::npos)
    return std::string("an ampersand that starts no reference");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> xmlCharacterProblem(std::uint32_t code) {
  const bool allowed =
      code == '\t' || code == '\n' || code == '\r' ||
      (code >= 0x20 && code <= kLastCodePoint && !isSurrogate(code) && code != 0xFFFE && code != 0xFFFF);
  if (allowed) return std::nullopt;
  if (code > kLastCodePoint) return "a character reference beyond U+10FFFF";
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  if (isSurrogate(code)) return std::string("a character reference to the surrogate ") + name;
  return std::string("a character reference to ") + name + ", which XML does not allow";
}

std::optional<std::string> markupProblem(std::string_view raw) {
  bool bareLessThan = false;
  std::optional<std::string> problem;
  // Whether the '&' or '<' at that place leaves the value well-formed so far. A bare '<' is told
  // only once no ampersand of the value is one. Every line break of an exported text is
  // "&amp;#10;": told at a glance.
  const auto wellFormedAt = [&](std::size_t at) {
    if (raw[at] == '<') {
      bareLessThan = true;
      return true;
    }
    if (raw.size() - at >= kEscapedAmpersand.size() &&
        std::memcmp(raw.data() + at, kEscapedAmpersand.data(), kEscapedAmpersand.size()) == 0)
      return true;
    problem = ampersandProblem(raw.substr(at));
    return !problem;
  };
  // A PL/SQL text holds an ampersand every line: sixteen bytes are looked at at once where the
  // processor can, rather than a search called for each; the last sixteen of a long value once
  // more for the few past the last whole block, whose bytes already looked at are left out.
  std::size_t at = 0;
#ifdef __SSE2__
  const __m128i ampersand = _mm_set1_epi8('&'), lessThan = _mm_set1_epi8('<');
  const auto wellFormedFrom = [&](std::size_t from, unsigned skipped) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw.data() + from));
    auto marks = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, ampersand), _mm_cmpeq_epi8(chunk, lessThan))));
    for (marks &= ~0U << skipped; marks != 0; marks &= marks - 1)
      if (!wellFormedAt(from + static_cast<std::size_t>(std::countr_zero(marks)))) return false;
    return true;
  };
  if (raw.size() >= 16) {
    for (; at + 16 <= raw.size(); at += 16)
      if (!wellFormedFrom(at, 0)) return problem;
    if (at < raw.size() && !wellFormedFrom(raw.size() - 16, static_cast<unsigned>(at - (raw.size() - 16))))
      return problem;
    at = raw.size();
  }
#endif
  for (; at < raw.size(); ++at)
    if ((raw[at] == '&' || raw[at] == '<') && !wellFormedAt(at)) return problem;
  if (bareLessThan) return std::string("a bare '<'");
  return std::nullopt;
}

std::optional<std::uint32_t> referencedCharacter(std::string_view raw) {
  if (auto reference = numericReferenceAt(raw, true)) return reference->code;
  // "&amp;#N;" is "&#N;" once XML's escaping is undone.
  if (!raw.starts_with(kEscapedAmpersand)) return std::nullopt;
  if (auto reference = referenceBodyAt(raw.substr(kEscapedAmpersand.size()), false)) return reference->code;
  return std::nullopt;
}

bool needsDecoding(std::string_view raw) {
  return std::any_of(raw.begin(), raw.end(), [](char c) { return c == '&' || isBlankToNormalise(c); });
}

std::string decodeCharacterReferences(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    // The text up to the next '&' is copied whole: PL/SQL texts are long between their references.
    const std::size_t ampersand = std::min(raw.find('&', i), raw.size());
    out.append(raw.substr(i, ampersand - i));
    i = ampersand;
    if (i == raw.size()) break;
    if (auto reference = referenceAt(raw.substr(i))) {
      appendUtf8(out, reference->code);
      i += reference->length;
    } else {
      out += raw[i++];
    }
  }
  return out;
}

// The bytes that decodeMarkup does not copy as they are: a reference's start and the blanks it
// reads as a space. Each run of others is copied whole, a PL/SQL text's line at a time.
constexpr auto kMarkupStops = [] {
  std::array<bool, 256> stops{};
  for (const char c : {'&', '\t', '\n', '\r'}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

std::string decodeMarkup(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    std::size_t run = i;
    while (run < raw.size() && !kMarkupStops[static_cast<unsigned char>(raw[run])]) ++run;
    out.append(raw.substr(i, run - i));
    i = run;
    if (i == raw.size()) break;
    // An XML reader reads a tab or line break written as it is as a blank, a CR LF pair as one;
    // written as a reference, it stays what it is.
    if (isBlankToNormalise(raw[i])) {
      out += ' ';
      i += raw.substr(i).starts_with("\r\n") ? 2 : 1;
      continue;
    }
    if (raw[i] == '&') {
      std::string_view rest = raw.substr(i);
      if (auto reference = numericReferenceAt(rest, true);
          reference && !xmlCharacterProblem(reference->code)) {
        appendUtf8(out, reference->code);
        i += reference->length;
        continue;
      }
      const NamedEntity* entity = nullptr;
      for (const auto& predefined : kPredefinedEntities)
        if (rest.starts_with(predefined.name)) entity = &predefined;
      if (entity) {
        out += entity->character;
        i += entity->name.size();
        continue;
      }
    }
    out += raw[i++];
  }
  return out;
}

std::string decodeValue(std::string_view raw) { return decodeCharacterReferences(decodeMarkup(raw)); }

std::string encodeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '"')
      out += "&quot;";
    else if (c == '\t')
      out += "&#x9;";
    else if (byte < 0x20)
      out += "&amp;#" + std::to_string(byte) + ";";
    else
      out += c;
  }
  return out;
}

std::optional<std::int32_t> parseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

const EnumWord* findWord(std::string_view text, std::span<const EnumWord> words) {
  if (auto number = parseDecimal(text)) {
    for (const auto& word : words)
      if (word.number == *number) return &word;
    return nullptr;
  }
  for (const auto& word : words)
    if (word.word == text) return &word;
  for (const auto& word : words)
    if (equalsIgnoringCase(word.word, text)) return &word;
  return nullptr;
}

std::optional<std::int32_t> parseInteger(std::string_view text, std::span<const EnumWord> words) {
  if (auto number = parseDecimal(text)) return number;
  if (const EnumWord* word = findWord(text, words)) return word->number;
  if (text == "true") return 1;
  if (text == "false") return 0;
  return std::nullopt;
}

}  // namespace torvane::store
