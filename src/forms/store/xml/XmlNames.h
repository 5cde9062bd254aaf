#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace torvane::store {

// The name without its namespace prefix.
std::string_view localName(std::string_view qualified);
// The namespace prefix, empty when there is none.
std::string_view prefixOf(std::string_view qualified);

bool isNamespaceDeclaration(std::string_view attributeName);

// Exports mark a value inherited from the subclass parent with a prefix ending so.
inline constexpr std::string_view kInheritedSuffix = "_inherited";
bool marksInherited(std::string_view qualified);

// The namespace that the prefix (empty: the default namespace) has at that element.
std::optional<std::string> namespaceOf(pugi::xml_node element, std::string_view prefix);
// Whether the prefix means that namespace at that element.
bool inNamespace(pugi::xml_node element, std::string_view prefix, std::string_view uri);
// Whether the element or any element below it declares a namespace.
bool declaresNamespaceWithin(pugi::xml_node subtree);

// A namespace prefix made from a module name: characters a prefix cannot hold become '_'.
std::string prefixFromName(std::string_view name);

// A prefix for the namespace that is usable at `scope`: `wanted` when it is free or already
// means that namespace, otherwise a variant of it; declared on the document's root if needed.
std::string declarePrefix(pugi::xml_node scope, std::string_view wanted, std::string_view uri);

}  // namespace torvane::store
