#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace torvane::store {

// What the XML parser leaves unchecked, each found problem said in words for the user.

// A file in UTF-16 or UTF-32, with or without a byte order mark: the store reads UTF-8 only.
std::optional<std::string> encodingProblem(std::string_view bytes);

// A control character that XML does not allow (below U+0020 other than tab, line feed and
// carriage return), anywhere in the file.
std::optional<std::string> controlCharacterProblem(std::string_view bytes);

// The parsed document: nothing but blanks, comments and processing instructions beside one
// root element (blank text at the top is removed, as the frame keeps it), no element nested
// deeper than the bound, every namespace prefix declared, and every value's references to
// characters XML allows.
struct DocumentCheck {
  std::optional<std::string> problem;
  bool declaresBelowRoot = false;  // some element below the root declares a namespace
};
DocumentCheck checkDocument(pugi::xml_document& document, unsigned maximumDepth);

}  // namespace torvane::store
