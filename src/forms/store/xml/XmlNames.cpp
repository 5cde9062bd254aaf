#include "forms/store/xml/XmlNames.h"

#include "forms/store/xml/ValueCodec.h"

namespace torvane::store {

namespace {

constexpr std::string_view kXmlns = "xmlns";

std::string declarationName(std::string_view prefix) {
  return prefix.empty() ? std::string(kXmlns) : std::string(kXmlns) + ":" + std::string(prefix);
}

bool isPrefixStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isPrefixChar(char c) {
  return isPrefixStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// "A_inherited" becomes "A_2_inherited": the part after the last '_' keeps its meaning.
std::string variantOf(std::string_view wanted, int number) {
  auto cut = wanted.rfind('_');
  if (cut == std::string_view::npos || cut == 0) return std::string(wanted) + "_" + std::to_string(number);
  return std::string(wanted.substr(0, cut)) + "_" + std::to_string(number) + std::string(wanted.substr(cut));
}

// The declaration of the prefix in scope at the element, as written; null when there is none.
const char* declarationOf(pugi::xml_node element, std::string_view prefix) {
  for (auto node = element; node; node = node.parent()) {
    if (node.type() != pugi::node_element) continue;
    for (auto attribute : node.attributes()) {
      std::string_view name = attribute.name();
      const bool declares =
          prefix.empty() ? name == kXmlns : prefixOf(name) == kXmlns && localName(name) == prefix;
      if (declares) return attribute.value();
    }
  }
  return nullptr;
}

}  // namespace

std::string_view localName(std::string_view qualified) {
  auto colon = qualified.find(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

std::string_view prefixOf(std::string_view qualified) {
  auto colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
}

bool isNamespaceDeclaration(std::string_view attributeName) {
  return attributeName == kXmlns || prefixOf(attributeName) == kXmlns;
}

std::vector<SplitAttribute> splitAttributesOf(pugi::xml_node element) {
  std::vector<SplitAttribute> split;
  for (auto attribute : element.attributes()) split.emplace_back(attribute);
  return split;
}

bool marksInherited(std::string_view qualified) { return prefixOf(qualified).ends_with(kInheritedSuffix); }

std::optional<std::string> namespaceOf(pugi::xml_node element, std::string_view prefix) {
  const char* declared = declarationOf(element, prefix);
  if (!declared) return std::nullopt;
  return decodeMarkup(declared);
}

bool inNamespace(pugi::xml_node element, std::string_view prefix, std::string_view uri) {
  const char* declared = declarationOf(element, prefix);
  if (!declared) return false;
  std::string_view written = declared;
  return needsDecoding(written) ? decodeMarkup(written) == uri : written == uri;
}

bool declaresNamespaceWithin(pugi::xml_node subtree) {
  class Walker : public pugi::xml_tree_walker {
   public:
    bool for_each(pugi::xml_node& node) override {
      for (auto attribute : node.attributes())
        if (isNamespaceDeclaration(attribute.name())) declares = true;
      return !declares;
    }
    bool declares = false;
  } walker;
  for (auto attribute : subtree.attributes())
    if (isNamespaceDeclaration(attribute.name())) return true;
  subtree.traverse(walker);
  return walker.declares;
}

std::string prefixFromName(std::string_view name) {
  std::string prefix;
  for (char c : name) prefix += isPrefixChar(c) ? c : '_';
  if (prefix.empty() || !isPrefixStart(prefix.front())) prefix.insert(prefix.begin(), '_');
  // Names that start with "xml" are reserved.
  if (prefix.size() >= 3 && (prefix[0] | 0x20) == 'x' && (prefix[1] | 0x20) == 'm' &&
      (prefix[2] | 0x20) == 'l')
    prefix.insert(prefix.begin(), '_');
  return prefix;
}

std::string declarePrefix(pugi::xml_node scope, std::string_view wanted, std::string_view uri) {
  auto root = scope.root().find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
  for (int number = 1;; ++number) {
    std::string candidate = number == 1 ? std::string(wanted) : variantOf(wanted, number);
    auto declared = namespaceOf(scope, candidate);
    if (declared && *declared == uri) return candidate;
    if (!declared) {
      root.append_attribute(declarationName(candidate).c_str()).set_value(std::string(uri).c_str());
      return candidate;
    }
  }
}

}  // namespace torvane::store
