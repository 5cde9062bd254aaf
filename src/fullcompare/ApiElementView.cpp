/*
 * Turns a module into a tree of elements by asking the Forms API about one object at a time. The
 * registered properties that can be read for an object become its attributes; then the list table
 * gives the lists its kind owns, and the objects met there are inspected the same way, depth
 * first. The texts read gather in one list that the whole recursion shares, and that list has to
 * move to the root before the inspector holding it goes away.
 */
#include "fullcompare/ApiElementView.h"

#include <forward_list>
#include <string>
#include <string_view>

#include "forms/ListWalk.h"
#include "forms/ObjectLists.h"
#include "forms/PropertyCodes.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "fullcompare/ElementValues.h"

namespace torvane {

namespace {

using K = ObjectKind;

constexpr std::string_view kTypeAttribute = "Type";
constexpr std::string_view kRadioGroup = "Radio Group";

class Inspector {
 public:
  Inspector(FormsApi& api, ContextHandle context) : api_(api), context_(context) {}

  InspectedElement inspect(std::string_view element, ObjectKind kind, ObjectHandle object) {
    InspectedElement inspected{nullptr, element, object, kind, {}, {}, {}};
    readProperties(inspected);
    for (const auto& row : kObjectLists) {
      if (row.owner != kind) continue;
      // The one list of an item's sub-objects stands under the element its item type gives.
      if (row.kind == K::ItemSubObject && row.element != subObjectElement(object)) continue;
      for (ListWalk walk(api_, context_, kind, object, row.listCode, row.kind); !walk.done();
           walk.advance()) {
        InspectedElement child = inspect(row.element, row.kind, walk.current());
        // The value comes from the list table and not from the API, so it counts as the child's
        // own and is added once the child's properties have been read.
        if (!row.type.empty()) child.attributes.push_back({kTypeAttribute, row.type, ValueOrigin::Own});
        inspected.children.push_back(std::move(child));
      }
    }
    return inspected;
  }

  // Moving the list hands over its nodes without moving the strings in them, so the attributes
  // already made stay valid. Call it once, after the whole tree is inspected.
  std::forward_list<std::string> takeTexts() { return std::move(texts_); }

 private:
  // An item type that cannot be read, is null or is any other text falls back to the list item
  // element.
  std::string_view subObjectElement(ObjectHandle item) {
    const char* type = nullptr;
    const bool radioGroup = api_.getTextProp(K::Item, context_, item, prop::ItemType, type).ok() && type &&
                            std::string_view(type) == kRadioGroup;
    return radioGroup ? "RadioButton" : "ListItemElement";
  }

  // The property as the API hands it out; nothing when it has none for this kind.
  std::optional<std::string> read(const InspectedElement& element, const PropertyInfo& info) {
    if (info.type == PropertyType::Text) {
      const char* text = nullptr;
      // A failed read leaves the property out, while a null text from a read that succeeded counts
      // as an empty value.
      if (!api_.getTextProp(element.kind, context_, element.object, info.code, text).ok())
        return std::nullopt;
      return std::string(text ? text : "");
    }
    std::int32_t number = 0;
    const bool boolean = info.type == PropertyType::Boolean;
    const Status status = boolean
                              ? api_.getBoolProp(element.kind, context_, element.object, info.code, number)
                              : api_.getNumProp(element.kind, context_, element.object, info.code, number);
    if (!status.ok()) return std::nullopt;
    // Just 1 counts as true: 0 and 2 alike give "false".
    if (boolean) return std::string(number == 1 ? "true" : "false");
    return std::to_string(number);
  }

  void readProperties(InspectedElement& element) {
    const bool subclassed = api_.isSubclassed(element.kind, context_, element.object);
    for (const auto& info : allProperties()) {
      const std::string_view name = attributeName(info, element.kind);
      // Where two registered properties share a name for this kind, the first that can be read
      // wins; one that fails leaves the name free for the next.
      if (full::findAttribute(element, name)) continue;
      auto value = read(element, info);
      if (!value) continue;
      const bool inherited =
          subclassed && api_.isPropInherited(element.kind, context_, element.object, info.code);
      element.attributes.push_back({name, texts_.emplace_front(std::move(*value)),
                                    inherited ? ValueOrigin::Inherited : ValueOrigin::Own});
    }
  }

  FormsApi& api_;
  ContextHandle context_;
  // The texts read, which the tree's attributes point into; given to its root.
  std::forward_list<std::string> texts_;
};

}  // namespace

std::optional<InspectedElement> ApiElementView::inspectModule(ContextHandle context, ModuleHandle module,
                                                              ObjectKind moduleKind) {
  if (!module) return std::nullopt;
  Inspector inspector(api_, context);
  InspectedElement root =
      inspector.inspect(moduleKind == K::LibraryModule ? "LibraryModule" : "FormModule", moduleKind, module);
  root.madeTexts = inspector.takeTexts();
  return root;
}

const char* ApiElementView::notCompared() const {
  return "Graphics, boilerplate text and the coordinate system were not compared: the Forms library has no "
         "kind for them.";
}

}  // namespace torvane
