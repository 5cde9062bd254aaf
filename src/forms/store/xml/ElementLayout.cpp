/*
 * Keeps an XML tree's indentation in order as elements come and go, by editing the whitespace-only
 * text nodes between them. Placing an element finds its neighbour, from the given anchor or by
 * sibling rank, then moves it and adds the blank that gives it its own line. Reindenting starts
 * from the indent that placing left before the element, so it must come second. The tree must be
 * parsed with its whitespace text kept, which pugixml drops by default.
 */
#include "forms/store/xml/ElementLayout.h"

#include <string_view>

#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::string_view kIndentUnit = "   ";  // as the exports indent

// A missing sibling is a null node, whose type is not text, so it counts as no blank and callers
// need no check.
bool isBlank(pugi::xml_node node) {
  if (node.type() != pugi::node_pcdata) return false;
  return std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The blanks that open the node's line.
std::string indentOf(pugi::xml_node node) {
  pugi::xml_node before = node.previous_sibling();
  if (!isBlank(before)) return {};
  std::string_view blank = before.value();
  auto lineFeed = blank.rfind('\n');
  return lineFeed == std::string_view::npos ? std::string() : std::string(blank.substr(lineFeed + 1));
}

pugi::xml_node firstElementExcept(pugi::xml_node parent, pugi::xml_node except) {
  for (auto child : parent.children())
    if (child.type() == pugi::node_element && child != except) return child;
  return {};
}

// What stands before each child element of parent.
std::string childBreak(pugi::xml_node parent, pugi::xml_node except, const std::string& newline) {
  pugi::xml_node first = firstElementExcept(parent, except);
  // Copying the first sibling's blank follows the indent that the file itself uses.
  if (first && isBlank(first.previous_sibling())) return first.previous_sibling().value();
  return newline + indentOf(parent) + std::string(kIndentUnit);
}

bool holdsOnlyBlanks(pugi::xml_node parent, pugi::xml_node except) {
  for (auto child : parent.children())
    if (child != except && !isBlank(child)) return false;
  return true;
}

void insertBlankBefore(pugi::xml_node element, const std::string& blank) {
  element.parent().insert_child_before(pugi::node_pcdata, element).set_value(blank.c_str());
}

void insertBlankAfter(pugi::xml_node element, const std::string& blank) {
  element.parent().insert_child_after(pugi::node_pcdata, element).set_value(blank.c_str());
}

// The sibling element before which the element belongs by the exports' order, or null.
pugi::xml_node laterSibling(pugi::xml_node parent, pugi::xml_node element) {
  int rank = siblingRank(localName(element.name()));
  if (rank < 0) return {};
  // Only a higher rank counts, so a new Canvas (10) goes after the other canvases and before a
  // Window (25); siblings without a rank (-1) are passed over.
  for (auto child : parent.children())
    if (child.type() == pugi::node_element && child != element && siblingRank(localName(child.name())) > rank)
      return child;
  return {};
}

pugi::xml_node previousElement(pugi::xml_node node) {
  for (auto sibling = node.previous_sibling(); sibling; sibling = sibling.previous_sibling())
    if (sibling.type() == pugi::node_element) return sibling;
  return {};
}

pugi::xml_node lastElementExcept(pugi::xml_node parent, pugi::xml_node except) {
  for (auto child = parent.last_child(); child; child = child.previous_sibling())
    if (child.type() == pugi::node_element && child != except) return child;
  return {};
}

void reindentBelow(pugi::xml_node element, const std::string& indent, const std::string& newline) {
  const std::string inner = indent + std::string(kIndentUnit);
  for (auto child : element.children()) {
    // The last blank stands before the closing tag and takes the element's own indent, the others
    // one unit more: with an indent of 3, the children stand at 6. Blanks without a line feed
    // stay.
    if (isBlank(child) && std::string_view(child.value()).find('\n') != std::string_view::npos)
      child.set_value((newline + (child.next_sibling() ? inner : indent)).c_str());
    else if (child.type() == pugi::node_element)
      reindentBelow(child, inner, newline);
  }
}

}  // namespace

void placeChild(pugi::xml_node parent, pugi::xml_node element, pugi::xml_node after,
                const std::string& newline) {
  if (holdsOnlyBlanks(parent, element)) {
    while (parent.first_child() != element) parent.remove_child(parent.first_child());
    while (element.next_sibling()) parent.remove_child(element.next_sibling());
    insertBlankBefore(element, newline + indentOf(parent) + std::string(kIndentUnit));
    insertBlankAfter(element, newline + indentOf(parent));
    return;
  }
  // Read before the move: with the element directly in front of the first sibling, that sibling's
  // blank would no longer be found.
  const std::string blank = childBreak(parent, element, newline);
  pugi::xml_node anchor = after;
  if (!anchor) {
    pugi::xml_node later = laterSibling(parent, element);
    anchor = later ? previousElement(later) : lastElementExcept(parent, element);
    // The element becomes the first one: it takes over the blank that stood before later, and a
    // new one parts the two.
    if (later && !anchor) {
      parent.insert_move_before(element, later);
      insertBlankAfter(element, blank);
      return;
    }
  }
  // Moved right behind the anchor, the element has after it the blank that followed the anchor,
  // perhaps the closing tag's.
  if (anchor) parent.insert_move_after(element, anchor);
  insertBlankBefore(element, blank);
}

void reindent(pugi::xml_node element, const std::string& newline) {
  reindentBelow(element, indentOf(element), newline);
}

void removeChild(pugi::xml_node element) {
  pugi::xml_node parent = element.parent();
  // The blank after the element stays, so that the next sibling or the closing tag keeps its line.
  if (isBlank(element.previous_sibling())) parent.remove_child(element.previous_sibling());
  parent.remove_child(element);
  if (holdsOnlyBlanks(parent, {}))
    while (parent.first_child()) parent.remove_child(parent.first_child());
}

}  // namespace torvane::store
