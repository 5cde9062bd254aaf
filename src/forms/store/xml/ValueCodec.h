#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/catalogue/PropertyRegistry.h"

namespace torvane::store {

// Values are held as the file writes them, XML markup included; module files escape control
// characters inside values a second time as &#N; (so "&amp;#10;" in the file), but for the
// tab, which they write as XML's own reference "&#x9;".

// Why the character of a numeric reference may not stand in an XML document; none when it may.
std::optional<std::string> xmlCharacterProblem(std::uint32_t code);
// Why a value as written is not well-formed XML (a reference to a character XML does not
// allow, an ampersand that starts no reference, a bare '<'); none when it is.
std::optional<std::string> markupProblem(std::string_view raw);

// The character that a numeric reference at the start of a value as written stands for once
// decoded, of XML ("&#N;", "&#xH;") or of the export's second escaping ("&amp;#N;"); any value
// that fits in 32 bits, so also one that is no character; none when no reference starts there.
std::optional<std::uint32_t> referencedCharacter(std::string_view raw);

// Whether a value as written needs decoding before it is handed out: it holds a reference, or
// a tab or line break that XML reads as a blank.
bool needsDecoding(std::string_view raw);
// Every well-formed &#N; replaced by its character (UTF-8 above 127); others left as written.
std::string decodeCharacterReferences(std::string_view raw);
// The XML markup of a value undone as an XML reader reads it: a tab, line feed, carriage return
// or CR LF pair written out as one blank, the predefined entities and numeric references
// expanded (a reference to a tab or line break stays that character); any other entity
// reference stays as written, as the store expands none.
std::string decodeMarkup(std::string_view raw);
// A value as written in the file to the text handed out: both escapings undone.
std::string decodeValue(std::string_view raw);
// A text that the store sets to the value it writes, as the exports write it: a tab as
// "&#x9;", every other control character as "&amp;#N;" (a line feed "&amp;#10;"), and '&',
// '<' and '"' escaped.
std::string encodeValue(std::string_view text);

// A decimal 32-bit value, an optional minus sign included.
std::optional<std::int32_t> parseDecimal(std::string_view text);

// The word that a value stands for: written as the word's number, as the word, or as the word in
// another case. Null when it is none of them.
const EnumWord* findWord(std::string_view text, std::span<const EnumWord> words);

// A value read as a number: decimal, one of the property's words, or true/false.
std::optional<std::int32_t> parseInteger(std::string_view text, std::span<const EnumWord> words);

}  // namespace torvane::store
