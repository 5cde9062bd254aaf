/*
 * Turns a tree of XmlElement values into the text of a module file. moduleDocument puts the fixed
 * header and root around what writeElement produces recursively, and writeModule stores that text
 * unchanged. Attributes live in a vector, so they are written in the order in which they were
 * first set.
 */
#include "kit/ModuleXml.h"

#include <algorithm>
#include <fstream>

namespace torvane::testing {

namespace {

// Attribute escaping as the exports write it: a tab as XML's reference, the other control
// characters once more as &#N;.
std::string escaped(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\n':
        // Parsing XML turns this into the five characters &#10; and not into a newline, so the
        // reader has to decode it a second time.
        out += "&amp;#10;";
        break;
      case '\r':
        out += "&amp;#13;";
        break;
      case '\t':
        // A bare tab in an attribute would be normalised to a space by an XML parser; the
        // reference survives as a tab.
        out += "&#x9;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Indents by three spaces per level. Only attribute values are escaped, so tags and attribute
// names must already be valid XML.
void writeElement(std::string& out, const XmlElement& element, int depth) {
  out.append(static_cast<std::size_t>(3 * depth), ' ');
  out += "<" + element.tag;
  for (const auto& [name, value] : element.attributes) out += " " + name + "=\"" + escaped(value) + "\"";
  if (element.children.empty()) {
    out += "/>\n";
    return;
  }
  out += ">\n";
  for (const auto& child : element.children) writeElement(out, child, depth + 1);
  out.append(static_cast<std::size_t>(3 * depth), ' ');
  out += "</" + element.tag + ">\n";
}

}  // namespace

// The pointer leads into this element's own storage, so setting a new attribute or removing one
// may invalidate it.
const std::string* XmlElement::attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes)
    if (key == name) return &value;
  return nullptr;
}

// A known name keeps its place and gets the new value; a new one goes to the end. Returning the
// element lets calls be chained.
XmlElement& XmlElement::set(std::string_view name, std::string value) {
  for (auto& [key, old] : attributes) {
    if (key == name) {
      old = std::move(value);
      return *this;
    }
  }
  attributes.emplace_back(name, std::move(value));
  return *this;
}

void XmlElement::remove(std::string_view name) {
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
}

std::string moduleDocument(const XmlElement& module) {
  std::string out = "<?xml version = '1.0' encoding = 'UTF-8'?>\n";
  out += "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n";
  writeElement(out, module, 1);
  out += "</Module>\n";
  return out;
}

void writeModule(const std::filesystem::path& path, const XmlElement& module) {
  // Binary mode keeps each newline a single byte on every platform.
  std::ofstream file(path, std::ios::binary);
  file << moduleDocument(module);
}

}  // namespace torvane::testing
