/*
 * Chooses the underlined Alt-key letter of each caption on a page. The captions are listed in
 * order, each gets a letter that no earlier one has taken, and an ampersand is put before it. The
 * letters of the menu bar are avoided while a caption has another one free.
 */
#include "workspace/PageMnemonics.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "replace/ReplaceTargets.h"
#include "workspace/Pages.h"

namespace torvane {

namespace {

void append(std::vector<std::string>& captions, std::initializer_list<const char*> more) {
  captions.insert(captions.end(), more.begin(), more.end());
}

}  // namespace

// The order decides who chooses first, and a repeated caption such as Compare's two "Open" stays
// twice, once for each control. A caption changed in the layout table has to be changed here as
// well.
std::vector<std::string> pageCaptions(PageId page) {
  std::vector<std::string> captions;
  switch (page) {
    case PageId::Find:
      append(captions, {"Search for:", "Search"});
      for (const FindBoxInfo& box : kFindBoxes) captions.emplace_back(box.caption);
      break;
    case PageId::Replace:
      append(captions, {"Replace:", "Replace", "With:"});
      for (const ReplacedTextKind& kind : replacedTextKinds()) captions.emplace_back(kind.box);
      append(captions, {"Match Case", "Whole Word", "Include Inherited", "Preview only", "Backup"});
      break;
    case PageId::Template:
      append(captions, {"Template:", "Open", "Type:", "Name:", "Copy/Ref", "Copy", "Reference", "Overwrite",
                        "Preview only", "Backup"});
      break;
    case PageId::Destroy:
      append(captions, {"Type:", "Name:", "Destroy", "Preview only", "Backup"});
      break;
    case PageId::Compare:
      append(captions, {"Form A:", "Open", "Form B:", "Open", "Full comparison", "Compare"});
      break;
    case PageId::Settings:
      append(captions, {"Log File:"});
      break;
  }
  return captions;
}

// With nothing to avoid, "Form A:", "Open", "Form B:", "Open" give 0, 0, 2, 1: F, O, then r
// because F and o are taken, then p. The avoided letters must be in lower case, as each letter is
// lowered before the comparison.
std::vector<std::size_t> mnemonicPositions(const std::vector<std::string>& captions,
                                           std::string_view avoided) {
  std::array<bool, 26> taken{};
  const auto slot = [](unsigned char c) { return static_cast<std::size_t>(std::tolower(c) - 'a'); };
  const auto firstFree = [&](const std::string& caption, bool avoiding) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(caption[i]);
      // Only ASCII letters pass, since a locale may count others as letters and their slot would
      // lie outside the 26.
      if (c >= 0x80 || !std::isalpha(c) || taken[slot(c)]) continue;
      if (avoiding && avoided.find(static_cast<char>(std::tolower(c))) != std::string_view::npos) continue;
      return i;
    }
    return std::string::npos;
  };
  std::vector<std::size_t> positions;
  for (const std::string& caption : captions) {
    std::size_t chosen = firstFree(caption, true);
    // A letter shared with the menu bar is better than none.
    if (chosen == std::string::npos) chosen = firstFree(caption, false);
    if (chosen != std::string::npos) taken[slot(static_cast<unsigned char>(caption[chosen]))] = true;
    // A caption with no free letter still gets an entry, npos, so that positions match captions by
    // index.
    positions.push_back(chosen);
  }
  return positions;
}

// Position 1 in "Search" gives "S&earch"; a caption at npos stays unmarked.
std::vector<std::string> markedCaptions(PageId page) {
  std::vector<std::string> captions = pageCaptions(page);
  const std::vector<std::size_t> positions = mnemonicPositions(captions, kMenuBarLetters);
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (positions[i] != std::string::npos) captions[i].insert(positions[i], 1, '&');
  return captions;
}

}  // namespace torvane
