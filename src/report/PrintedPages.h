#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// Every report goes to the printer under this job name.
inline constexpr const char* kPrintJobName = "VeduvOzuz.Log";

// A tab moves to the next stop every eight columns, on screen and on paper alike.
inline constexpr int kTabColumns = 8;

// The text with each tab as the spaces to its next stop, so that a printout needs no tab stops
// of its own.
std::string withTabsAsSpaces(std::string_view text);

// A report laid out into pages of rows in a font of fixed pitch: each line of the text, its tabs
// expanded, is cut into rows of at most a page's width (at its last blank that fits, or anywhere
// when none does), and the rows fill the pages from the top. A page lower than one row still
// takes one, and an empty report is one blank page.
class PrintedPages {
 public:
  // The page's text area and one row's height and one character's width, in the same units.
  struct Geometry {
    int width;
    int height;
    int rowHeight;
    int charWidth;
  };

  PrintedPages(std::string_view text, const Geometry& geometry);

  std::size_t pageCount() const { return pageCount_; }
  std::size_t rowsPerPage() const { return rowsPerPage_; }
  // The rows of one page, top to bottom, without their line breaks.
  std::vector<std::string_view> page(std::size_t index) const;

 private:
  std::string text_;
  std::vector<std::string_view> rows_;
  std::size_t rowsPerPage_;
  std::size_t pageCount_;
};

}  // namespace torvane
