#include "report/PrintedPages.h"

#include <algorithm>

namespace torvane {

std::string withTabsAsSpaces(std::string_view text) {
  std::string spaced;
  spaced.reserve(text.size());
  constexpr auto stop = static_cast<std::size_t>(kTabColumns);
  std::size_t column = 0;
  for (const char c : text) {
    if (c == '\t') {
      const std::size_t spaces = stop - column % stop;
      spaced.append(spaces, ' ');
      column += spaces;
      continue;
    }
    spaced.push_back(c);
    column = c == '\n' ? 0 : column + 1;
  }
  return spaced;
}

namespace {

// Cuts one line into rows of at most columns characters, each after the last blank that fits
// (a blank just past the row's end is dropped), as a word-wrapping layout breaks it; a row with no
// blank past its start is cut anywhere.
void cutIntoRows(std::string_view line, std::size_t columns, std::vector<std::string_view>& rows) {
  const std::size_t first = rows.size();
  while (line.size() > columns) {
    const std::size_t blank = line.find_last_of(' ', columns);
    if (blank == std::string_view::npos || blank == 0) {
      rows.push_back(line.substr(0, columns));
      line.remove_prefix(columns);
      continue;
    }
    rows.push_back(line.substr(0, std::min(blank + 1, columns)));
    line.remove_prefix(blank + 1);
  }
  // An empty line is a row; the blank that ended a cut line leaves none.
  if (!line.empty() || rows.size() == first) rows.push_back(line);
}

}  // namespace

PrintedPages::PrintedPages(std::string_view text, const Geometry& geometry)
    : text_(withTabsAsSpaces(text)),
      rowsPerPage_(static_cast<std::size_t>(std::max(1, geometry.height / std::max(1, geometry.rowHeight)))) {
  const auto columns =
      static_cast<std::size_t>(std::max(1, geometry.width / std::max(1, geometry.charWidth)));
  std::string_view rest = text_;
  // A last line break ends the last line rather than starting an empty one.
  if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  if (!text_.empty()) {
    for (;;) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      cutIntoRows(line, columns, rows_);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  pageCount_ = std::max<std::size_t>(1, (rows_.size() + rowsPerPage_ - 1) / rowsPerPage_);
}

std::vector<std::string_view> PrintedPages::page(std::size_t index) const {
  const std::size_t first = std::min(rows_.size(), index * rowsPerPage_);
  const std::size_t last = std::min(rows_.size(), first + rowsPerPage_);
  return {rows_.begin() + static_cast<std::ptrdiff_t>(first),
          rows_.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace torvane
