#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/PropertyRegistry.h"

namespace torvane::store {

// Module files escape control characters inside values a second time as &#N;.
bool hasCharacterReference(std::string_view raw);
// Every well-formed &#N; replaced by its character (UTF-8 above 127); others left as written.
std::string decodeCharacterReferences(std::string_view raw);
// Line feeds, carriage returns and tabs written as &#10;, &#13; and &#9;.
std::string encodeControlCharacters(std::string_view text);

// A decimal 32-bit value, an optional minus sign included.
std::optional<std::int32_t> parseDecimal(std::string_view text);

// The word that a value stands for: written as the word's number, as the word, or as the word in
// another case. Null when it is none of them.
const EnumWord* findWord(std::string_view text, std::span<const EnumWord> words);

// A value read as a number: decimal, one of the property's words, or true/false.
std::optional<std::int32_t> parseInteger(std::string_view text, std::span<const EnumWord> words);

}  // namespace torvane::store
