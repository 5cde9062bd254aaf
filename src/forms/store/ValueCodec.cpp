/*
 * Turns the raw text of stored values into characters and numbers, and writes control characters
 * back as references. Decoding copies plain runs and hands each '&' to a strict matcher, whose
 * accepted code points are then appended as UTF-8. Number reading goes from strict to loose:
 * decimal first, then a property's words, then true or false. Nothing is kept between calls, and
 * input that does not fit is left as written or gives an empty result.
 */
#include "forms/store/ValueCodec.h"

#include <algorithm>
#include <charconv>

namespace torvane::store {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Does no range check itself: referenceAt has already refused surrogates and values past 0x10FFFF.
// For example, 0xE9 takes two bytes, 0xC3 and 0xA9.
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

// The code point of a reference "&#N;" at the start of text, and its length.
std::optional<std::pair<std::uint32_t, std::size_t>> referenceAt(std::string_view text) {
  if (text.size() < 4 || text[0] != '&' || text[1] != '#') return std::nullopt;
  std::uint32_t code = 0;
  const char* digits = text.data() + 2;
  // Reading into an unsigned type refuses a sign, a hexadecimal "x" and a number too large for 32
  // bits.
  auto [end, error] = std::from_chars(digits, text.data() + text.size(), code);
  if (error != std::errc() || end == digits || end == text.data() + text.size() || *end != ';')
    return std::nullopt;
  // A NUL would cut the text short, and a surrogate is no character.
  if (code == 0 || code > kLastCodePoint || isSurrogate(code)) return std::nullopt;
  // The length counts the semicolon: "&#10;" gives 10 and 5.
  return std::pair{code, static_cast<std::size_t>(end - text.data()) + 1};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool hasCharacterReference(std::string_view raw) { return raw.find("&#") != std::string_view::npos; }

std::string decodeCharacterReferences(std::string_view raw) {
  std::string out;
  // Enough for the whole result, as a reference is never shorter than its UTF-8 bytes.
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    // The text up to the next '&' is copied whole: PL/SQL texts are long between their references.
    const std::size_t ampersand = std::min(raw.find('&', i), raw.size());
    out.append(raw.substr(i, ampersand - i));
    i = ampersand;
    if (i == raw.size()) break;
    // Decoded output is not scanned again, so "&#38;#10;" becomes "&#10;" and not a line feed.
    if (auto reference = referenceAt(raw.substr(i))) {
      appendUtf8(out, reference->first);
      i += reference->second;
    } else {
      out += raw[i++];
    }
  }
  return out;
}

std::string encodeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "&#10;";
    else if (c == '\r')
      out += "&#13;";
    else if (c == '\t')
      out += "&#9;";
    else
      out += c;
  }
  return out;
}

std::optional<std::int32_t> parseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12 " and "2147483648" both give nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

const EnumWord* findWord(std::string_view text, std::span<const EnumWord> words) {
  // A decimal text is matched by number alone and never tried as a word. The result points into
  // the caller's words.
  if (auto number = parseDecimal(text)) {
    for (const auto& word : words)
      if (word.number == *number) return &word;
    return nullptr;
  }
  // An exact match anywhere in the list wins over an earlier one that differs in case.
  for (const auto& word : words)
    if (word.word == text) return &word;
  for (const auto& word : words)
    if (equalsIgnoringCase(word.word, text)) return &word;
  return nullptr;
}

std::optional<std::int32_t> parseInteger(std::string_view text, std::span<const EnumWord> words) {
  // Unlike in findWord, a number that belongs to none of the words is still returned.
  if (auto number = parseDecimal(text)) return number;
  if (const EnumWord* word = findWord(text, words)) return word->number;
  if (text == "true") return 1;
  if (text == "false") return 0;
  return std::nullopt;
}

}  // namespace torvane::store
