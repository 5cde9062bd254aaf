#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// The operation sheet's pages, in the order of their tabs.
enum class PageId { Find, Replace, Template, Destroy, Compare, Settings };

inline constexpr PageId kPageIds[] = {PageId::Find,    PageId::Replace, PageId::Template,
                                      PageId::Destroy, PageId::Compare, PageId::Settings};

// The captions of a page's labels and buttons (push buttons, check boxes, radio buttons) in the
// page's Tab order, hidden ones included so that showing one moves no other's letter; a label
// stands where the box it names does.
std::vector<std::string> pageCaptions(PageId page);

// The letters of the main window's menus (File, Edit, View, Help), which a page's caption takes
// only when it has no other letter free, so that Alt and a page's letter seldom means a menu too.
inline constexpr std::string_view kMenuBarLetters = "fevh";

// Each caption's Alt+letter: the first of its letters that no caption before it has taken and
// that is not avoided (lower case), or failing that the first not taken, without regard to case;
// npos for a caption whose letters are all taken.
std::vector<std::size_t> mnemonicPositions(const std::vector<std::string>& captions,
                                           std::string_view avoided);

// The page's captions in Tab order, each with "&" before its mnemonic, as both toolkits mark it;
// the menus' letters avoided.
std::vector<std::string> markedCaptions(PageId page);

}  // namespace torvane
