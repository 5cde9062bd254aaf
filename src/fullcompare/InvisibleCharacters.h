#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fullcompare/FullDifferences.h"
#include "ui/Utf8Character.h"

namespace torvane {

// Characters that change how a text reads without showing themselves: the bidirectional
// controls (U+202A to U+202E, U+2066 to U+2069) and the zero-width characters (U+200B to
// U+200D, U+FEFF). A reviewer must see them, as a name or a line may read as something else.

// The invisible character at the start of text, and its length in bytes; none for any other.
std::optional<Utf8Character> invisibleCharacterAt(std::string_view text);

// The character's name as the reports show it: "U+202E".
std::string characterName(char32_t code);

// The text with each invisible character shown as "[U+202E]" in its place.
std::string withInvisiblesShown(std::string_view text);

// Each object's name, property value and text line that holds an invisible character, with the
// characters it holds.
std::vector<InvisibleCharacterWarning> invisibleCharacterWarnings(const FullComparison& comparison);

}  // namespace torvane
