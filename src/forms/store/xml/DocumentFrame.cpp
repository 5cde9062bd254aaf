/*
 * Cuts the raw bytes at two points, after the declaration's blanks and after the last byte that is
 * no blank, and takes the line ending from the first line feed.
 */
#include "forms/store/xml/DocumentFrame.h"

#include <algorithm>

namespace torvane::store {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclarationStart = "<?xml";
constexpr std::string_view kBlank = " \t\r\n";

}  // namespace

DocumentFrame frameOf(std::string_view bytes) {
  DocumentFrame frame;
  std::size_t end = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  std::string_view rest = bytes.substr(end);
  // A blank must follow the name, so that "<?xml-stylesheet" is not taken for the declaration.
  if (rest.starts_with(kDeclarationStart) && rest.size() > kDeclarationStart.size() &&
      kBlank.find(rest[kDeclarationStart.size()]) != std::string_view::npos) {
    auto close = rest.find("?>");
    if (close != std::string_view::npos) {
      end += close + 2;
      end = std::min(bytes.find_first_not_of(kBlank, end), bytes.size());
    }
  }
  frame.prolog = std::string(bytes.substr(0, end));
  auto last = bytes.find_last_not_of(kBlank);
  // When only blanks follow the declaration, the prolog already holds them, and the epilogue stays
  // empty rather than repeat them.
  if (last != std::string_view::npos && last + 1 >= end) frame.epilogue = std::string(bytes.substr(last + 1));
  auto lineFeed = bytes.find('\n');
  if (lineFeed != std::string_view::npos && lineFeed > 0 && bytes[lineFeed - 1] == '\r')
    frame.newline = "\r\n";
  return frame;
}

}  // namespace torvane::store
