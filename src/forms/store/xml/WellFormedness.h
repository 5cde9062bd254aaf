#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

// What the XML parser leaves unchecked, each found problem said in words for the user.

// A file in UTF-16 or UTF-32, with or without a byte order mark: the store reads UTF-8 only.
std::optional<std::string> encodingProblem(std::string_view bytes);

// A control character that XML does not allow (below U+0020 other than tab, line feed and
// carriage return), anywhere in the file.
std::optional<std::string> controlCharacterProblem(std::string_view bytes);

// Told of each element of the document as the check passes it, in document order, so that what
// is built from the elements needs no walk of its own.
class CheckedElements {
 public:
  // Some element below the root declares a namespace: told before any element in its scope.
  virtual void declarationBelowRoot() = 0;
  // The element with its split names, at that depth below the document (its root element at 0),
  // after its parent; false when no further element is wanted.
  virtual bool element(const SplitElement& element, int depth) = 0;

 protected:
  ~CheckedElements() = default;
};

// The document parsed in place from the file's bytes: nothing but blanks, comments and
// processing instructions beside one root element (blank text at the top is removed, as the
// frame keeps it), no element nested deeper than the bound, every namespace prefix declared, and
// every value's references to characters XML allows. The elements are told to the caller up to
// the first problem.
std::optional<std::string> checkDocument(pugi::xml_document& document, std::string_view fileBytes,
                                         unsigned maximumDepth, CheckedElements& checked);

}  // namespace torvane::store
