#include "forms/store/SoughtText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "forms/catalogue/KindDefaults.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "forms/store/xml/ValueCodec.h"
#include "ui/UpperCase.h"

namespace torvane::store {

namespace {

// A character that references, entities or upper-casing could put into a value, where the
// file does not write it.
bool mayBeWrittenOtherwise(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
}

// Whether the text is in one of the texts the store gives in place of what a file writes.
bool inDefaultOrWord(std::string_view upper) {
  const auto holds = [&](const char* text) {
    return text != nullptr && upperCased(text).find(upper) != std::string::npos;
  };
  for (const auto& info : allProperties()) {
    if (holds(info.defaultText)) return true;
    for (const auto& word : info.words)
      if (holds(word.word)) return true;
  }
  return std::any_of(allKindDefaults().begin(), allKindDefaults().end(),
                     [&](const KindDefault& entry) { return holds(entry.value); });
}

// Empty when the text is only spaces.
std::string longestPartWithoutSpace(std::string_view text) {
  std::string_view longest;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end - start > longest.size()) longest = text.substr(start, end - start);
    start = end + 1;
  }
  return std::string(longest);
}

// How exported texts most often write a line break and a tab.
constexpr std::string_view kControlReferences[] = {"&amp;#10;", "&#x9;"};

// U+0131 and U+017F, the only characters whose upper case is ASCII (I and S), in UTF-8.
bool holdsCharacterUpperCasedToAscii(std::string_view bytes) {
  return bytes.find("\xC4\xB1") != std::string_view::npos || bytes.find("\xC5\xBF") != std::string_view::npos;
}

}  // namespace

SoughtText::SoughtText(std::string upperText)
    : text_(std::move(upperText)),
      letters_(longestPartWithoutSpace(text_)),
      told_(!letters_.empty() && std::none_of(text_.begin(), text_.end(), mayBeWrittenOtherwise) &&
            !inDefaultOrWord(text_)) {
  shift_.fill(letters_.size());
  for (std::size_t i = 0; i + 1 < letters_.size(); ++i) {
    const auto upper = static_cast<unsigned char>(letters_[i]);
    const auto lower = upper >= 'A' && upper <= 'Z' ? upper - 'A' + 'a' : upper;
    shift_[upper] = shift_[lower] = letters_.size() - 1 - i;
  }
}

bool SoughtText::holdsLetters(std::string_view bytes) const {
  const std::size_t length = letters_.size();
  for (std::size_t at = 0; at + length <= bytes.size();
       at += shift_[static_cast<unsigned char>(bytes[at + length - 1])]) {
    std::size_t matched = length;
    while (matched > 0 && asciiUpper(bytes[at + matched - 1]) == letters_[matched - 1]) --matched;
    if (matched == 0) return true;
  }
  return false;
}

bool SoughtText::mayBeIn(std::string_view bytes) const {
  if (!told_ || holdsLetters(bytes)) return true;
  // A reference to a control character cannot be in the text; any other may. The line breaks and
  // tabs of exported texts are told at a glance.
  for (std::size_t at = bytes.find('&'); at != std::string_view::npos; at = bytes.find('&', at + 1)) {
    const std::string_view rest = bytes.substr(at);
    if (std::any_of(std::begin(kControlReferences), std::end(kControlReferences),
                    [&](std::string_view reference) { return rest.starts_with(reference); }))
      continue;
    if (const auto code = referencedCharacter(rest); code && *code >= 0x20) return true;
  }
  return holdsCharacterUpperCasedToAscii(bytes);
}

}  // namespace torvane::store
