#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane::testing {

// An element of a module file: its properties are attributes, in order.
struct XmlElement {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // Null when the element has no such attribute.
  const std::string* attribute(std::string_view name) const;
  XmlElement& set(std::string_view name, std::string value);
  void remove(std::string_view name);
};

// The whole module file around a FormModule or LibraryModule element.
std::string moduleDocument(const XmlElement& module);
void writeModule(const std::filesystem::path& path, const XmlElement& module);

}  // namespace torvane::testing
