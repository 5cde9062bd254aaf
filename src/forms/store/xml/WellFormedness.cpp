#include "forms/store/xml/WellFormedness.h"

#include <algorithm>
#include <cstdio>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

#include "forms/store/xml/ValueCodec.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

struct EncodingMark {
  std::string_view bytes;
  std::string_view encoding;
};
// The byte order marks, and how "<" starts a file without one; UTF-32 before UTF-16, whose
// little-endian mark begins its own.
constexpr EncodingMark kWideEncodings[] = {
    {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32"},
    {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32"},
    {std::string_view("\x00\x00\x00<", 4), "UTF-32"},
    {std::string_view("<\x00\x00\x00", 4), "UTF-32"},
    {std::string_view("\xFE\xFF", 2), "UTF-16"},
    {std::string_view("\xFF\xFE", 2), "UTF-16"},
    {std::string_view("\x00<", 2), "UTF-16"},
    {std::string_view("<\x00", 2), "UTF-16"},
};

bool isBlankText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A table of the bytes that end a scan, so that each byte costs one look.
struct StopBytes {
  bool stops[256] = {};
  constexpr StopBytes(std::string_view bytes) {
    stops[0] = true;
    for (char c : bytes) stops[static_cast<unsigned char>(c)] = true;
  }
  bool operator()(char c) const { return stops[static_cast<unsigned char>(c)]; }
};
constexpr StopBytes kMarkupOrEnd("&<");

// What is wrong with the markup of a value. Most values are short and hold neither '&' nor '<':
// their first bytes are looked at one by one, and only from the first of those, or a longer
// value's rest, is the value measured and scanned.
std::optional<std::string> markupProblemIn(const char* value) {
  constexpr int kLookedAtOneByOne = 16;
  for (int i = 0; i < kLookedAtOneByOne; ++i)
    if (kMarkupOrEnd(value[i])) return value[i] == '\0' ? std::nullopt : markupProblem(value + i);
  return markupProblem(value + kLookedAtOneByOne);
}

constexpr std::string_view kXmlns = "xmlns";

std::string elementNamed(pugi::xml_node element) { return "<" + std::string(element.name()) + ">"; }

// Walks the document in order, keeping the namespace declarations in scope.
class Walker {
 public:
  Walker(std::string_view fileBytes, unsigned maximumDepth, CheckedElements& checked)
      : fileBytes_(fileBytes), maximumDepth_(static_cast<int>(maximumDepth)), checked_(checked) {}

  // Every node below the document, in order, without recursion: a hostile file nests deeper
  // than any stack.
  void walk(pugi::xml_node document) {
    int depth = 0;
    for (pugi::xml_node node = document.first_child(); node;) {
      if (depth > maximumDepth_) {
        problem = "its elements nest deeper than " + std::to_string(maximumDepth_) + " levels";
        return;
      }
      // Each of the library's accessors is a call: each is asked once for a node, and a node
      // other than an element is not asked for children, having none.
      const pugi::xml_node_type type = node.type();
      if (type == pugi::node_pcdata) {
        if (auto markup = markupProblemIn(node.value()))
          problem = *markup + " in the text inside " + elementNamed(node.parent());
      } else if (type == pugi::node_element) {
        const QualifiedName name(node.name(), fileBytes_);
        element(node, name, depth);
        if (!problem && told_) told_ = checked_.element({node, name, attributes_}, depth);
      }
      if (problem) return;
      if (pugi::xml_node child = type == pugi::node_element ? node.first_child() : pugi::xml_node()) {
        node = child;
        ++depth;
        continue;
      }
      pugi::xml_node next = node.next_sibling();
      while (!next) {
        node = node.parent();
        --depth;
        if (node == document) return;
        next = node.next_sibling();
      }
      node = next;
    }
  }

  std::optional<std::string> problem;

 private:
  struct Declaration {
    int depth;
    std::string_view prefix;
  };

  bool declared(std::string_view prefix) const {
    if (prefix.empty() || prefix == "xml" || prefix == "xmlns") return true;
    return std::any_of(scope_.begin(), scope_.end(),
                       [&](const Declaration& declaration) { return declaration.prefix == prefix; });
  }

  // One pass over the attributes in the common case: only an attribute with a prefix of its own
  // sends the check over them again in order, so that the first problem is the one reported.
  // Their split names are kept for the element's reader.
  void element(pugi::xml_node node, const QualifiedName& elementName, int depth) {
    while (!scope_.empty() && scope_.back().depth >= depth) scope_.pop_back();
    attributes_.clear();
    // Declarations first: they hold for the element's own name and attributes.
    bool prefixed = false;
    std::optional<std::string> firstMarkupProblem;
    for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      const QualifiedName& name = attributes_.emplace_back(attribute, fileBytes_).name;
      if (name.declaresNamespace()) {
        if (depth > 0 && !declaresBelowRoot_) {
          declaresBelowRoot_ = true;
          checked_.declarationBelowRoot();
        }
        if (name.whole != kXmlns) scope_.push_back({depth, name.local});
      } else if (!name.prefix.empty()) {
        prefixed = true;
      }
      if (!firstMarkupProblem)
        if (auto problem = markupProblemIn(attribute.value()))
          firstMarkupProblem =
              *problem + " in the attribute " + std::string(name.whole) + " of " + elementNamed(node);
    }
    if (!declared(elementName.prefix)) {
      problem = "the namespace prefix of " + elementNamed(node) + " is not declared";
      return;
    }
    if (!prefixed) {
      problem = std::move(firstMarkupProblem);
      return;
    }
    for (const auto& [attribute, name] : attributes_) {
      if (!declared(name.prefix)) {
        problem = "the namespace prefix of the attribute " + std::string(name.whole) + " of " +
                  elementNamed(node) + " is not declared";
        return;
      }
      if (auto markup = markupProblemIn(attribute.value())) {
        problem = *markup + " in the attribute " + std::string(name.whole) + " of " + elementNamed(node);
        return;
      }
    }
  }

  std::string_view fileBytes_;  // which the document's names lie in
  int maximumDepth_;
  CheckedElements& checked_;
  bool told_ = true;  // the elements are still wanted
  bool declaresBelowRoot_ = false;
  std::vector<Declaration> scope_;
  std::vector<SplitAttribute> attributes_;  // of the element last passed
};

// Only blanks, comments and processing instructions around one root element, and a document
// type declaration only before it.
std::optional<std::string> topLevelProblem(pugi::xml_document& document) {
  bool rootSeen = false;
  std::vector<pugi::xml_node> blanks;
  for (auto node : document.children()) {
    switch (node.type()) {
      case pugi::node_element:
        if (rootSeen) return "a second element after the root element";
        rootSeen = true;
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (node.type() == pugi::node_cdata || !isBlankText(node.value()))
          return std::string(rootSeen ? "text after the root element" : "text before the root element");
        blanks.push_back(node);
        break;
      case pugi::node_doctype:
        if (rootSeen) return "a document type declaration after the root element";
        break;
      default:
        break;
    }
  }
  if (!rootSeen) return "no root element";
  for (auto blank : blanks) document.remove_child(blank);
  return std::nullopt;
}

std::size_t lineOf(std::string_view bytes, std::size_t offset) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

}  // namespace

std::optional<std::string> encodingProblem(std::string_view bytes) {
  for (const auto& mark : kWideEncodings)
    if (bytes.starts_with(mark.bytes))
      return "the file is in " + std::string(mark.encoding) + "; module files are read in UTF-8 only";
  return std::nullopt;
}

std::optional<std::string> controlCharacterProblem(std::string_view bytes) {
  const auto refused = [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
  };
  // Every byte of every module is looked at: sixty-four at a time where the processor can, their
  // refused bytes gathered before one test; the block that holds one is looked at again below.
  std::size_t clean = 0;
#ifdef __SSE2__
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  const __m128i tab = _mm_set1_epi8('\t'), lineFeed = _mm_set1_epi8('\n'),
                carriageReturn = _mm_set1_epi8('\r');
  const auto refusedIn = [&](std::size_t at) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk);
    const __m128i allowed =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, lineFeed)),
                     _mm_cmpeq_epi8(chunk, carriageReturn));
    return _mm_andnot_si128(allowed, control);
  };
  constexpr std::size_t kBlock = 64;
  for (; clean + kBlock <= bytes.size(); clean += kBlock) {
    const __m128i refused = _mm_or_si128(_mm_or_si128(refusedIn(clean), refusedIn(clean + 16)),
                                         _mm_or_si128(refusedIn(clean + 32), refusedIn(clean + 48)));
    if (_mm_movemask_epi8(refused) != 0) break;
  }
#endif
  auto found = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(clean), bytes.end(), refused);
  if (found == bytes.end()) return std::nullopt;
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(*found)));
  const auto offset = static_cast<std::size_t>(found - bytes.begin());
  return "the control character " + std::string(code) + " on line " + std::to_string(lineOf(bytes, offset)) +
         ", which XML does not allow";
}

std::optional<std::string> checkDocument(pugi::xml_document& document, std::string_view fileBytes,
                                         unsigned maximumDepth, CheckedElements& checked) {
  if (auto problem = topLevelProblem(document)) return problem;
  Walker walker(fileBytes, maximumDepth, checked);
  walker.walk(document);
  return std::move(walker.problem);
}

}  // namespace torvane::store
