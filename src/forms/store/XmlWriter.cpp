#include "forms/store/XmlWriter.h"

#include <string_view>

namespace torvane::store {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendCharacterReference(std::string& out, unsigned char c) {
  out += "&#x";
  if (c >= 0x10) out += kHexDigits[c >> 4];
  out += kHexDigits[c & 0x0F];
  out += ';';
}

// Attribute values keep every character through a reader's normalisation of blanks.
void appendAttributeValue(std::string& out, std::string_view value) {
  for (char c : value) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '"')
      out += "&quot;";
    else if (byte < 0x20)
      appendCharacterReference(out, byte);
    else
      out += c;
  }
}

void appendText(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>' && out.ends_with("]]"))  // "]]>" may not stand in text
      out += "&gt;";
    else
      out += c;
  }
}

void appendNode(std::string& out, pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_element:
      out += '<';
      out += node.name();
      for (auto attribute : node.attributes()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        appendAttributeValue(out, attribute.value());
        out += '"';
      }
      if (!node.first_child()) {
        out += "/>";
        return;
      }
      out += '>';
      for (auto child : node.children()) appendNode(out, child);
      out += "</";
      out += node.name();
      out += '>';
      return;
    case pugi::node_pcdata:
      appendText(out, node.value());
      return;
    case pugi::node_cdata:
      out += "<![CDATA[";
      out += node.value();
      out += "]]>";
      return;
    case pugi::node_comment:
      out += "<!--";
      out += node.value();
      out += "-->";
      return;
    case pugi::node_pi:
      out += "<?";
      out += node.name();
      if (*node.value()) {
        out += ' ';
        out += node.value();
      }
      out += "?>";
      return;
    case pugi::node_doctype:
      out += "<!DOCTYPE ";
      out += node.value();
      out += '>';
      return;
    default:
      return;
  }
}

}  // namespace

std::string writeDocument(const pugi::xml_document& document, const DocumentFrame& frame) {
  std::string out = frame.prolog;
  bool first = true;
  for (auto node : document.children()) {
    if (!first) out += frame.newline;
    first = false;
    appendNode(out, node);
  }
  out += frame.epilogue;
  return out;
}

}  // namespace torvane::store
