/*
 * Links objects into an owner's sibling lists, one doubly linked list per list code, and reads and
 * writes the attributes of the element behind each object. Lookups go through an index by local
 * name, which indexAttributes must have filled first; text keeps decoded values, and setAttribute
 * drops the kept one before it writes to the document.
 */
#include "forms/store/StoreObject.h"

#include "forms/store/ValueCodec.h"
#include "forms/store/XmlNames.h"

namespace torvane::store {

StoreObject::StoreObject(ObjectKind kind, pugi::xml_node element, StoreModule& module)
    : kind_(kind), element_(element), module_(module) {}

StoreObject::List* StoreObject::findList(int listCode) {
  for (auto& list : lists_)
    if (list.code == listCode) return &list;
  return nullptr;
}

const StoreObject::List* StoreObject::findList(int listCode) const {
  for (const auto& list : lists_)
    if (list.code == listCode) return &list;
  return nullptr;
}

StoreObject* StoreObject::firstOf(int listCode) const {
  const List* list = findList(listCode);
  return list ? list->first : nullptr;
}

StoreObject* StoreObject::lastOf(int listCode) const {
  const List* list = findList(listCode);
  return list ? list->last : nullptr;
}

// A snapshot, grouped by list in the order the lists were first used, which need not be document
// order.
std::vector<StoreObject*> StoreObject::children() const {
  std::vector<StoreObject*> all;
  for (const auto& list : lists_)
    for (auto* child = list.first; child; child = child->next_) all.push_back(child);
  return all;
}

// The object must not be in a list already, since its old neighbours would go on pointing to it.
void StoreObject::appendTo(StoreObject& owner, int listCode) {
  List* list = owner.findList(listCode);
  if (!list) list = &owner.lists_.emplace_back(List{listCode, nullptr, nullptr});
  owner_ = &owner;
  listCode_ = listCode;
  // Read before the list's end moves on to this object; null when the list is empty, and then the
  // object becomes its first as well.
  previous_ = list->last;
  next_ = nullptr;
  (list->last ? list->last->next_ : list->first) = this;
  list->last = this;
}

void StoreObject::unlink() {
  // An object without an owner, such as the module object or one already unlinked, is left alone.
  if (!owner_) return;
  List* list = owner_->findList(listCode_);
  (previous_ ? previous_->next_ : list->first) = next_;
  (next_ ? next_->previous_ : list->last) = previous_;
  owner_ = nullptr;
  previous_ = next_ = nullptr;
}

void StoreObject::indexAttributes() {
  // Ends the life of every pointer that attribute() gave out before.
  attributes_.clear();
  for (auto attribute : element_.attributes()) {
    std::string_view name = attribute.name();
    if (isNamespaceDeclaration(name)) continue;
    // The first of several spellings of one property wins, as a reader of the file would see it.
    attributes_.try_emplace(localName(name), Attribute{attribute, marksInherited(name)});
  }
}

const StoreObject::Attribute* StoreObject::attribute(std::string_view localName) const {
  auto it = attributes_.find(localName);
  return it == attributes_.end() ? nullptr : &it->second;
}

const char* StoreObject::text(std::string_view localName) {
  auto found = attributes_.find(localName);
  if (found == attributes_.end()) return nullptr;
  // Keyed by the attribute's own name, which lives as long as the element.
  auto [it, inserted] = texts_.try_emplace(found->first);
  // Decoded on the first call only; later calls give the same pointer until setAttribute changes
  // the value.
  if (inserted)
    it->second =
        std::make_unique<const std::string>(decodeCharacterReferences(found->second.attribute.value()));
  return it->second->c_str();
}

void StoreObject::setAttribute(std::string_view localName, const std::string& rawValue) {
  if (auto cached = texts_.find(localName); cached != texts_.end()) {
    // Moving the owning pointer leaves the string where it is, so a pointer that text() returned
    // earlier still reads the old value.
    retiredTexts_.push_back(std::move(cached->second));
    texts_.erase(cached);
  }
  if (const Attribute* found = attribute(localName)) {
    pugi::xml_attribute existing = found->attribute;
    // The attribute keeps its name and its node, so the index needs no rebuilding.
    existing.set_value(rawValue.c_str());
    return;
  }
  element_.append_attribute(std::string(localName).c_str()).set_value(rawValue.c_str());
  indexAttributes();
}

}  // namespace torvane::store
