#pragma once

#include <string>
#include <string_view>

namespace torvane {

// The upper case of a text as Forms compares names and as the upper-case boxes show what is
// typed: each character mapped to its one simple upper-case character (a character whose upper
// case is longer, such as "ß", stays). Texts are UTF-8, and bytes that are not stay as they are;
// with the Windows binding they are in the system's ANSI code page, upper-cased by the system.
std::string upperCased(std::string text);
// Appends the text upper-cased as upperCased gives it, without a string of its own.
void appendUpperCased(std::string& out, std::string_view text);

// Whether the upper case of the text holds the part, which is upper-cased already: what
// upperCased(text).find(part) tells, without a copy of a text that is ASCII.
bool holdsUpperCased(std::string_view text, std::string_view upperPart);

// The upper case of an ASCII letter; every other byte, a byte of a wider character included, as it is.
constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace torvane
