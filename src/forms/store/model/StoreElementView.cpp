#include "forms/store/model/StoreElementView.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>
#include <vector>

#include "forms/store/xml/ValueCodec.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::string_view kDefaultSuffix = "_default";
// The first run of a tree's allocations; the runs after it grow.
constexpr std::size_t kFirstRun = 64 * 1024;

// Each object of the module by its element. The objects are collected in the order of their
// lists, which is mostly the order of their elements in the file, so each element is first
// tried against the next object collected. Only the others are looked up, among the objects
// not yet found, in a copy of them sorted by the element's address, made at the first miss.
class ObjectsByElement {
 public:
  explicit ObjectsByElement(const StoreObject& moduleObject) { collect(moduleObject); }

  // Asked for each element of the module once, in the file's order.
  const StoreObject* find(pugi::xml_node_struct* element) {
    if (next_ < collected_.size() && collected_[next_].element == element) return collected_[next_++].object;
    if (sorted_.empty()) {
      // An object found before is one of an element already asked for.
      sorted_.assign(collected_.begin() + static_cast<std::ptrdiff_t>(next_), collected_.end());
      // Stable, so that of two objects of one element the first collected is found, as before.
      std::stable_sort(sorted_.begin(), sorted_.end(),
                       [](const Entry& a, const Entry& b) { return std::less<>()(a.element, b.element); });
    }
    auto found = std::lower_bound(
        sorted_.begin(), sorted_.end(), element,
        [](const Entry& entry, pugi::xml_node_struct* e) { return std::less<>()(entry.element, e); });
    return found != sorted_.end() && found->element == element ? found->object : nullptr;
  }

 private:
  struct Entry {
    pugi::xml_node_struct* element;
    const StoreObject* object;
  };

  void collect(const StoreObject& object) {
    collected_.push_back({object.element().internal_object(), &object});
    object.forEachChild([this](const StoreObject& child) { collect(child); });
  }

  std::vector<Entry> collected_;
  std::vector<Entry> sorted_;
  std::size_t next_ = 0;
};

constexpr std::string_view kNamespaceDeclaration = "xmlns";

// The origin that a prefix marks; an attribute without one is the object's own.
ValueOrigin originOfPrefix(std::string_view prefix) {
  if (prefix.ends_with(kInheritedSuffix)) return ValueOrigin::Inherited;
  if (prefix.ends_with(kDefaultSuffix)) return ValueOrigin::Default;
  return ValueOrigin::Own;
}

bool alreadyHas(const std::vector<InspectedAttribute>& attributes, std::string_view name) {
  for (const auto& attribute : attributes)
    if (attribute.name == name) return true;
  return false;
}

// Decodes a value when it holds a reference or a blank to normalise; most do not, and are
// compared as written before any is decoded, so the scan waits for a value to be asked for.
std::string decodedWhereNeeded(std::string_view raw) {
  return needsDecoding(raw) ? decodeValue(raw) : std::string(raw);
}

// Walks a module's elements. Each element's attributes and children are gathered in lists kept
// for the walk, one a depth, and copied once into the tree's runs: the nodes are walked once, by
// their links, which cost less than the library's ranges.
class TreeInspector {
 public:
  TreeInspector(const StoreModule& module, std::pmr::memory_resource& runs)
      : module_(module), objects_(*module.moduleObject()), runs_(runs) {}

  InspectedElement inspect(pugi::xml_node element, std::size_t depth) {
    InspectedElement inspected{nullptr,
                               localName(element.name()),
                               nullptr,
                               ObjectKind::FormModule,
                               std::pmr::vector<InspectedAttribute>(&runs_),
                               std::pmr::vector<InspectedElement>(&runs_),
                               {}};
    if (const StoreObject* object = objects_.find(element.internal_object())) {
      inspected.object = reinterpret_cast<ObjectHandle>(const_cast<StoreObject*>(object));
      inspected.kind = object->kind();
    }
    gatherAttributes(element);
    inspected.attributes.assign(attributes_.begin(), attributes_.end());
    if (childrenByDepth_.size() <= depth) childrenByDepth_.resize(depth + 1);
    childrenByDepth_[depth].clear();
    for (auto child = element.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) childrenByDepth_[depth].push_back(child);
    inspected.children.reserve(childrenByDepth_[depth].size());
    // Indexed each time, as the lists of the depths below may move the list of this one.
    for (std::size_t i = 0; i < childrenByDepth_[depth].size(); ++i)
      inspected.children.push_back(inspect(childrenByDepth_[depth][i], depth + 1));
    return inspected;
  }

 private:
  void gatherAttributes(pugi::xml_node element) {
    attributes_.clear();
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      const std::string_view qualified = attribute.name();
      // The name is split once: most attributes have no prefix, and so no namespace to look up.
      const std::size_t colon = qualified.find(':');
      std::string_view local = qualified;
      ValueOrigin origin = ValueOrigin::Own;
      if (colon == std::string_view::npos) {
        if (qualified == kNamespaceDeclaration) continue;
      } else {
        const std::string_view prefix = qualified.substr(0, colon);
        // Another namespace's attributes are kept in the file but are none of the module's values.
        if (prefix == kNamespaceDeclaration || !module_.inFormsNamespace(element, qualified)) continue;
        local = qualified.substr(colon + 1);
        origin = originOfPrefix(prefix);
      }
      // The first of several spellings of one property counts, as the getters read it.
      if (alreadyHas(attributes_, local)) continue;
      attributes_.push_back({local, attribute.value(), origin, &decodedWhereNeeded});
    }
  }

  const StoreModule& module_;
  ObjectsByElement objects_;
  std::pmr::memory_resource& runs_;
  std::vector<InspectedAttribute> attributes_;
  std::vector<std::vector<pugi::xml_node>> childrenByDepth_;
};

}  // namespace

InspectedElement inspectModule(const StoreModule& module) {
  // The tree is freed whole with its module's comparison: its attributes and children are
  // allocated in runs, about 300 bytes an element.
  auto runs = std::make_unique<std::pmr::monotonic_buffer_resource>(kFirstRun);
  InspectedElement root = TreeInspector(module, *runs).inspect(module.moduleObject()->element(), 0);
  root.runs = std::move(runs);
  return root;
}

}  // namespace torvane::store
