#include "forms/store/XmlWriter.h"

#include <cstring>
#include <string_view>

namespace torvane::store {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Writes elements back from their nodes. Values are held as the file writes them and go out
// unchanged; for an attribute read from the file, the blanks and the quote around it are taken
// from the file's bytes, which the parse left in place but for one terminator after each name
// and value (that terminator ending an element's name was a blank, written back as a space).
class DocumentWriter {
 public:
  DocumentWriter(const StoreModule& module, std::string& out) : module_(module), out_(out) {}

  void node(pugi::xml_node node) {
    switch (node.type()) {
      case pugi::node_element:
        element(node);
        return;
      case pugi::node_pcdata:
        out_ += node.value();
        return;
      case pugi::node_cdata:
        out_ += "<![CDATA[";
        out_ += node.value();
        out_ += "]]>";
        return;
      case pugi::node_comment:
        out_ += "<!--";
        out_ += node.value();
        out_ += "-->";
        return;
      case pugi::node_pi:
        out_ += "<?";
        out_ += node.name();
        if (*node.value()) {
          out_ += ' ';
          out_ += node.value();
        }
        out_ += "?>";
        return;
      case pugi::node_doctype:
        out_ += "<!DOCTYPE ";
        out_ += node.value();
        out_ += '>';
        return;
      default:
        return;
    }
  }

 private:
  bool fromFile(const char* text) const { return module_.inBuffer(text); }

  void element(pugi::xml_node element) {
    out_ += '<';
    out_ += element.name();
    const char* nameEnd = fromFile(element.name()) ? element.name() + std::strlen(element.name()) : nullptr;
    const char* lastValueEnd = nullptr;
    for (auto attribute : element.attributes()) lastValueEnd = this->attribute(attribute, nameEnd);
    if (lastValueEnd)
      for (const char* blank = lastValueEnd + 1; isBlank(*blank); ++blank) out_ += *blank;
    if (!element.first_child()) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    for (auto child : element.children()) node(child);
    out_ += "</";
    out_ += element.name();
    out_ += '>';
  }

  // Writes the attribute with the blank before it; gives the end of its value in the file's
  // bytes, or null when it was set by the run.
  const char* attribute(pugi::xml_attribute attribute, const char* elementNameEnd) {
    const char* name = attribute.name();
    const char* value = attribute.value();
    const std::size_t valueLength = std::strlen(value);
    if (!fromFile(name) || !fromFile(value) || (value[-1] != '"' && value[-1] != '\'')) {
      const char quote = std::memchr(value, '"', valueLength) ? '\'' : '"';
      out_ += ' ';
      out_ += name;
      out_ += '=';
      out_ += quote;
      out_ += value;
      out_ += quote;
      return nullptr;
    }
    const char* blank = name;
    while (fromFile(blank - 1) && isBlank(blank[-1])) --blank;
    if (blank == name || blank - 1 == elementNameEnd) out_ += ' ';
    out_.append(blank, name);
    out_ += name;
    const char* nameEnd = name + std::strlen(name);
    // The terminator stands where the name ended: on the '=' or on a blank before it.
    std::string_view between(nameEnd + 1,
                             value - 1 > nameEnd ? static_cast<std::size_t>(value - 2 - nameEnd) : 0);
    out_ += between.find('=') == std::string_view::npos ? '=' : ' ';
    out_ += between;
    out_ += value[-1];
    out_.append(value, valueLength);
    out_ += value[-1];
    return value + valueLength;
  }

  const StoreModule& module_;
  std::string& out_;
};

}  // namespace

std::string writeDocument(const StoreModule& module) {
  const DocumentFrame& frame = module.frame();
  std::string out;
  // About the size it was read at: a large form is not copied again and again as its text grows.
  out.reserve(module.fileBytes() + module.fileBytes() / 16);
  out = frame.prolog;
  DocumentWriter writer(module, out);
  bool first = true;
  for (auto node : module.document().children()) {
    if (!first) out += frame.newline;
    first = false;
    writer.node(node);
  }
  out += frame.epilogue;
  return out;
}

}  // namespace torvane::store
