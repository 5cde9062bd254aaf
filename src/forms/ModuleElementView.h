#pragma once

#include <forward_list>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormsApi.h"

namespace torvane {

// How a module file marks a value (the prefixes of a Dump="All" export).
enum class ValueOrigin { Own, Default, Inherited };

struct InspectedAttribute {
  std::string_view name;     // the local name, without a namespace prefix
  std::string_view written;  // as the file writes it, valid while the module is loaded
  ValueOrigin origin = ValueOrigin::Own;
  // Turns the written text into the one a getter hands out (character references decoded); null
  // when they are always the same. Decoded only when asked, since most values are compared as
  // written.
  std::string (*decode)(std::string_view) = nullptr;

  std::string value() const { return decode ? decode(written) : std::string(written); }
  // Written alike, so holding the same value.
  bool writtenAs(const InspectedAttribute& other) const {
    return written == other.written && decode == other.decode;
  }
};

// One element of a module file and everything below it. Names stay valid while the module
// is loaded.
struct InspectedElement {
  // The runs that a view may allocate the tree's attributes and children from, rather than one
  // allocation each: kept by the tree's root, first, so that they outlive what they hold.
  std::unique_ptr<std::pmr::memory_resource> runs;
  std::string_view element;                  // "Block", "Graphics", "Coordinate", ...
  ObjectHandle object = nullptr;             // its Forms API object; null for graphics and other elements
  ObjectKind kind = ObjectKind::FormModule;  // the object's kind, when there is an object
  std::pmr::vector<InspectedAttribute> attributes;  // in file order, each local name once
  std::pmr::vector<InspectedElement> children;      // in file order
  // Texts that a view made rather than read from the file, for attributes to point into: kept
  // by the tree's root, where they stay put as the tree is moved.
  std::forward_list<std::string> madeTexts;
};

// A read-only view of everything a module file holds, beyond what the Forms API reaches
// (graphics, boilerplate, attributes that no property code names). Implemented by the module
// store; the Forms 6.0 library has no such view.
class ModuleElementView {
 public:
  virtual ~ModuleElementView() = default;
  // The module element of a loaded module of that kind (FormModule or LibraryModule); nothing
  // when the handle is no such module of the context.
  virtual std::optional<InspectedElement> inspectModule(ContextHandle context, ModuleHandle module,
                                                        ObjectKind moduleKind) = 0;
  // What the view leaves out of every form, for a report to say once; null when it holds
  // everything the module file holds.
  virtual const char* notCompared() const { return nullptr; }

  // How the modules loaded from now on find their parent modules, for a comparison that reads
  // each module as its file writes it: with parentsOptional, a module whose parent module file is
  // not found loads all the same (no parent's value is read); parent modules are also looked for
  // in the directories given, after those of the search path. A view that never reads parent
  // modules ignores it.
  virtual void setParentSearch(bool parentsOptional, std::vector<std::string> moreDirectories) {
    static_cast<void>(parentsOptional);
    static_cast<void>(moreDirectories);
  }
  // The first parent module file that a loaded module names and that was not found; none when
  // every one was, or when the module did not load without one.
  virtual std::optional<std::string> missingParentModule(ContextHandle context, ModuleHandle module,
                                                         ObjectKind moduleKind) {
    static_cast<void>(context);
    static_cast<void>(module);
    static_cast<void>(moduleKind);
    return std::nullopt;
  }
};

}  // namespace torvane
