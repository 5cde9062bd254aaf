/*
 * Reads a module through the Forms API into a tree of elements with attributes, ready to be
 * compared. The table kLists says which lists belong to which kind of owner and what their objects
 * are called; inspect reads an object's properties, then follows the rows of its kind and calls
 * itself for each object found. The walk only reads, and its sole shared state is the api and
 * context held by the Inspector. A property or list name that the API does not serve for a kind
 * leaves no attribute behind rather than stopping the walk.
 */
#include "fullcompare/ApiInspection.h"

#include <array>
#include <string_view>

#include "forms/ListWalk.h"
#include "forms/PropertyCodes.h"
#include "forms/PropertyRegistry.h"
#include "fullcompare/PropertyValues.h"

namespace torvane {

namespace {

using K = ObjectKind;

// A list of an owner, under the element names and Type attributes the module files give its
// objects, in the order the files write them.
struct ListRow {
  ObjectKind owner;
  std::string_view element;
  // Empty when the element name alone identifies the list; otherwise the value of the Type
  // attribute given to each child.
  std::string_view type;
  ObjectKind kind;
  int listCode;
};

// Row order is child order, so moving a row reorders the tree. No chain of owner and kind leads
// back to its start, which bounds the recursion in inspect: the deepest path is four objects long,
// such as FormModule, Block, Item, Trigger. A row that closed a circle would make the depth depend
// on the module's data. Triggers appear under four owners, and each needs its own row.
constexpr auto kLists = std::to_array<ListRow>({
    {K::FormModule, "Alert", "", K::Alert, prop::Alerts},
    {K::FormModule, "AttachedLibrary", "", K::AttachedLibrary, prop::AttachedLibraries},
    {K::FormModule, "Block", "", K::Block, prop::Blocks},
    {K::FormModule, "Canvas", "", K::Canvas, prop::Canvases},
    {K::FormModule, "Editor", "", K::Editor, prop::Editors},
    {K::FormModule, "LOV", "", K::Lov, prop::Lovs},
    {K::FormModule, "ModuleParameter", "", K::FormParameter, prop::FormParameters},
    {K::FormModule, "Menu", "", K::Menu, prop::Menus},
    {K::FormModule, "ProgramUnit", "", K::ProgramUnit, prop::ProgramUnits},
    {K::FormModule, "PropertyClass", "", K::PropertyClass, prop::PropertyClasses},
    {K::FormModule, "RecordGroup", "", K::RecordGroup, prop::RecordGroups},
    {K::FormModule, "Trigger", "", K::Trigger, prop::Triggers},
    {K::FormModule, "VisualAttribute", "", K::VisualAttribute, prop::VisualAttributes},
    {K::FormModule, "Window", "", K::Window, prop::Windows},
    {K::FormModule, "ObjectGroup", "", K::ObjectGroup, prop::ObjectGroups},
    {K::Block, "Item", "", K::Item, prop::Items},
    {K::Block, "DataSourceArgument", "Delete", K::DataSourceArgument, prop::DeleteArguments},
    {K::Block, "DataSourceArgument", "Insert", K::DataSourceArgument, prop::InsertArguments},
    {K::Block, "DataSourceArgument", "Lock", K::DataSourceArgument, prop::LockArguments},
    {K::Block, "DataSourceArgument", "Query", K::DataSourceArgument, prop::QueryArguments},
    {K::Block, "DataSourceArgument", "Update", K::DataSourceArgument, prop::UpdateArguments},
    {K::Block, "DataSourceColumn", "Delete", K::DataSourceColumn, prop::DeleteColumns},
    {K::Block, "DataSourceColumn", "Insert", K::DataSourceColumn, prop::InsertColumns},
    {K::Block, "DataSourceColumn", "Lock", K::DataSourceColumn, prop::LockColumns},
    {K::Block, "DataSourceColumn", "Query", K::DataSourceColumn, prop::QueryColumns},
    {K::Block, "DataSourceColumn", "Update", K::DataSourceColumn, prop::UpdateColumns},
    {K::Block, "Relation", "", K::Relation, prop::Relations},
    {K::Block, "Trigger", "", K::Trigger, prop::Triggers},
    // The element is the item's: radio buttons in a radio group, list elements elsewhere.
    {K::Item, "", "", K::ItemSubObject, prop::ItemSubObjects},
    {K::Item, "Trigger", "", K::Trigger, prop::Triggers},
    {K::Canvas, "TabPage", "", K::TabPage, prop::TabPages},
    {K::Lov, "LOVColumnMapping", "", K::LovColumnMap, prop::LovColumnMaps},
    {K::Menu, "MenuItem", "", K::MenuItem, prop::MenuItems},
    {K::PropertyClass, "Trigger", "", K::Trigger, prop::Triggers},
    {K::RecordGroup, "RecordGroupColumn", "", K::RecordGroupColumn, prop::RecordGroupColumns},
    {K::ObjectGroup, "ObjectGroupChild", "", K::ObjectGroupChild, prop::ObjectGroupChildren},
    {K::LibraryModule, "ProgramUnit", "", K::LibraryProgramUnit, prop::LibraryProgramUnits},
});

constexpr std::string_view kTypeAttribute = "Type";
constexpr std::string_view kRadioGroup = "Radio Group";

class Inspector {
 public:
  Inspector(FormsApi& api, ContextHandle context) : api_(api), context_(context) {}

  // Properties come before children, and a child is complete, with its whole subtree, before the
  // walk moves to the next object. The element name only labels the result; kind is what selects
  // the rows and the API calls.
  InspectedElement inspect(std::string_view element, ObjectKind kind, ObjectHandle object) {
    InspectedElement inspected{element, object, kind, {}, {}};
    readProperties(inspected);
    for (const auto& row : kLists) {
      if (row.owner != kind) continue;
      // Settled once per row and not per object, since all sub-objects of one item take the same
      // name.
      const std::string_view childElement = row.element.empty() ? subObjectElement(object) : row.element;
      for (ListWalk walk(api_, context_, kind, object, row.listCode, row.kind); !walk.done();
           walk.advance()) {
        InspectedElement child = inspect(childElement, row.kind, walk.current());
        // For a column in a block's update list, the DataSourceColumn child first gets the
        // properties read from the API and then Type with the value Update. The origin is Own
        // because the value comes from the table and cannot be inherited.
        if (!row.type.empty())
          child.attributes.push_back({kTypeAttribute, std::string(row.type), ValueOrigin::Own});
        inspected.children.push_back(std::move(child));
      }
    }
    return inspected;
  }

 private:
  // The item type is compared as text with the exact spelling of kRadioGroup. A failed call or a
  // null pointer falls through to ListItemElement; the null test has to precede the string_view,
  // which must not be built from null.
  std::string_view subObjectElement(ObjectHandle item) {
    const char* type = nullptr;
    const bool radioGroup = api_.getTextProp(K::Item, context_, item, prop::ItemType, type) == 0 && type &&
                            std::string_view(type) == kRadioGroup;
    return radioGroup ? "RadioButton" : "ListItemElement";
  }

  // The property as the API hands it out; nothing when it has none for this kind.
  std::optional<std::string> read(const InspectedElement& element, const PropertyInfo& info) {
    if (info.type == PropertyType::Text) {
      // The text is copied into a string at once, so the result does not depend on how long the
      // API keeps its buffer. A null text with status 0 becomes an empty value, which is still an
      // attribute, unlike the nullopt of a failed read.
      const char* text = nullptr;
      if (api_.getTextProp(element.kind, context_, element.object, info.code, text) != 0) return std::nullopt;
      return std::string(text ? text : "");
    }
    std::int32_t number = 0;
    const bool boolean = info.type == PropertyType::Boolean;
    const int status = boolean ? api_.getBoolProp(element.kind, context_, element.object, info.code, number)
                               : api_.getNumProp(element.kind, context_, element.object, info.code, number);
    if (status != 0) return std::nullopt;
    // Only 1 is true: a value of 0 or 2 gives "false".
    if (boolean) return std::string(number == 1 ? "true" : "false");
    return std::to_string(number);
  }

  void readProperties(InspectedElement& element) {
    // Asked once per object; when the answer is not kApiYes, the inheritance question is skipped
    // for all its properties and each one counts as Own.
    const bool subclassed = api_.isSubclassed(element.kind, context_, element.object) == kApiYes;
    for (const auto& info : allProperties()) {
      const std::string_view name = attributeName(info, element.kind);
      // Keeps attribute names unique among the properties: when two registered properties map to
      // one name for this kind, the earlier readable one stays. Registry order therefore matters.
      if (full::findAttribute(element, name)) continue;
      auto value = read(element, info);
      if (!value) continue;
      const bool inherited =
          subclassed && api_.isPropInherited(element.kind, context_, element.object, info.code) == kApiYes;
      element.attributes.push_back(
          {name, std::move(*value), inherited ? ValueOrigin::Inherited : ValueOrigin::Own});
    }
  }

  FormsApi& api_;
  ContextHandle context_;
};

}  // namespace

std::optional<InspectedElement> ApiInspection::inspectModule(ContextHandle context, ModuleHandle module,
                                                             ObjectKind moduleKind) {
  // Callers must tell this empty result apart from a module that has neither attributes nor
  // children.
  if (!module) return std::nullopt;
  // Any kind other than LibraryModule is labelled FormModule, yet its children still come from the
  // rows of the kind passed in.
  return Inspector(api_, context)
      .inspect(moduleKind == K::LibraryModule ? "LibraryModule" : "FormModule", moduleKind, module);
}

// The text is a string literal, so the caller may keep the pointer and must not free it.
const char* ApiInspection::notCompared() const {
  return "Graphics, boilerplate text and the coordinate system were not compared: the Forms library has no "
         "kind for them.";
}

}  // namespace torvane
