#include "fullcompare/InvisibleCharacters.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace torvane {

namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

constexpr std::array<CodeRange, 4> kInvisible = {{
    {0x200B, 0x200D},  // zero width space, non-joiner, joiner
    {0x202A, 0x202E},  // bidirectional embeddings and overrides
    {0x2066, 0x2069},  // bidirectional isolates
    {0xFEFF, 0xFEFF},  // zero width no-break space
}};

bool isInvisible(char32_t code) {
  return std::any_of(kInvisible.begin(), kInvisible.end(),
                     [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

// The names of the invisible characters of a text, each once, in order of appearance.
std::vector<std::string> invisiblesIn(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (auto character = invisibleCharacterAt(text.substr(i))) {
      std::string name = characterName(character->code);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
      i += character->length - 1;
    }
  return names;
}

}  // namespace

std::optional<Utf8Character> invisibleCharacterAt(std::string_view text) {
  // Every invisible character is three bytes in UTF-8, led by E2 or EF.
  if (text.empty() ||
      (static_cast<unsigned char>(text[0]) != 0xE2 && static_cast<unsigned char>(text[0]) != 0xEF))
    return std::nullopt;
  auto character = utf8CharacterAt(text);
  if (!character || !isInvisible(character->code)) return std::nullopt;
  return character;
}

std::string characterName(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

std::string withInvisiblesShown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Only a byte E2 or EF can begin one: the runs between them are copied whole.
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte != 0xE2 && byte != 0xEF) continue;
    const auto character = invisibleCharacterAt(text.substr(i));
    if (!character) continue;
    out.append(text.substr(copied, i - copied));
    out += "[" + characterName(character->code) + "]";
    i += character->length - 1;
    copied = i + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::vector<InvisibleCharacterWarning> invisibleCharacterWarnings(const FullComparison& comparison) {
  std::vector<InvisibleCharacterWarning> warnings;
  for (const auto& object : comparison.objects) {
    auto warn = [&](std::string_view property, const std::string& text) {
      auto characters = invisiblesIn(text);
      if (characters.empty()) return;
      warnings.push_back({&object, std::string(property), std::move(characters)});
    };
    warn("Name", object.name);
    for (const auto& property : object.properties)
      warn(property.property, property.formA.value_or("") + property.formB.value_or(""));
    for (const auto& text : object.texts) {
      std::string lines;
      for (const auto& hunk : text.hunks)
        for (const auto& line : hunk.lines) lines += line.text;
      warn(text.property, lines);
    }
  }
  return warnings;
}

}  // namespace torvane
