#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvane::store {

// A text that a run only searches its modules for, upper-cased as the search matches it, and
// whether a module file's bytes may hold it: a module that cannot is read without its objects.
class SoughtText {
 public:
  explicit SoughtText(std::string upperText);
  SoughtText(const SoughtText&) = delete;
  SoughtText& operator=(const SoughtText&) = delete;

  const std::string& text() const { return text_; }
  // False only when no property of the module, read as the store hands it out (references
  // decoded, a tab or line break written out as a blank, a number as its word, a default in
  // place of an absent value) and upper-cased one character to one as ICU does, can hold the text.
  bool mayBeIn(std::string_view bytes) const;

 private:
  std::string text_;
  // The longest part of the text without a space: a space reads from a tab or line break
  // written out as well, so only such a part is surely written out as it reads.
  std::string letters_;
  // The text is printable ASCII without markup characters and in no default or word: then its
  // letters stand in a value only written out in the file, in either case.
  bool told_;
  // How far a search may move on past each byte that ends a window: the letters in either case
  // (Boyer, Moore and Horspool's table), so that a module's bytes are mostly skipped over.
  std::array<std::size_t, 256> shift_{};

  bool holdsLetters(std::string_view bytes) const;
};

}  // namespace torvane::store
