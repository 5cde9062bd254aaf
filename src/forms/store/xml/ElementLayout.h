#pragma once

#include <string>

#include <pugixml.hpp>

namespace torvane::store {

// Moves a child element just appended to parent into its place (after `after` when given,
// otherwise among its siblings in the exports' order) and lays it out on a line of its own.
void placeChild(pugi::xml_node parent, pugi::xml_node element, pugi::xml_node after,
                const std::string& newline);

// Lays out the blanks inside an element placed by placeChild as its new depth needs.
void reindent(pugi::xml_node element, const std::string& newline);

// Removes the element with the line it stood on; a parent left empty becomes self-closed.
void removeChild(pugi::xml_node element);

}  // namespace torvane::store
