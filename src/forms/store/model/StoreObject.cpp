#include "forms/store/model/StoreObject.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "forms/store/model/IndexingPass.h"
#include "forms/store/model/ModuleMemory.h"
#include "forms/store/xml/ValueCodec.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

// Up to this many attributes an element is sorted by insertion.
constexpr std::size_t kSortedByInsertion = 48;

}  // namespace

StoreObject::StoreObject(ObjectKind kind, pugi::xml_node element, ModuleMemory& memory)
    : kind_(kind), element_(element), memory_(memory) {}

StoreModule& StoreObject::module() const { return memory_.module(); }

ObjectList* StoreObject::findList(int listCode) const {
  for (ObjectList* list = lists_; list; list = list->next)
    if (list->code == listCode) return list;
  return nullptr;
}

StoreObject* StoreObject::firstOf(int listCode) const {
  const ObjectList* list = findList(listCode);
  return list ? list->first : nullptr;
}

StoreObject* StoreObject::lastOf(int listCode) const {
  const ObjectList* list = findList(listCode);
  return list ? list->last : nullptr;
}

std::vector<StoreObject*> StoreObject::children() const {
  std::vector<StoreObject*> all;
  for (const ObjectList* list = lists_; list; list = list->next)
    for (auto* child = list->first; child; child = child->next_) all.push_back(child);
  return all;
}

void StoreObject::appendTo(StoreObject& owner, int listCode) {
  ObjectList* list = owner.findList(listCode);
  if (!list) {
    // At the end, so that the lists are walked in the order they were first filled.
    ObjectList** end = &owner.lists_;
    while (*end) end = &(*end)->next;
    list = *end = owner.memory_.newList(listCode);
  }
  owner_ = &owner;
  listCode_ = listCode;
  previous_ = list->last;
  next_ = nullptr;
  (list->last ? list->last->next_ : list->first) = this;
  list->last = this;
}

void StoreObject::unlink() {
  if (!owner_) return;
  ObjectList* list = owner_->findList(listCode_);
  (previous_ ? previous_->next_ : list->first) = next_;
  (next_ ? next_->previous_ : list->last) = previous_;
  owner_ = nullptr;
  previous_ = next_ = nullptr;
}

void StoreObject::indexAttributes() {
  IndexingPass pass(memory_);
  indexAttributes(splitAttributesOf(element_), pass);
}

void StoreObject::indexAttributes(std::span<const SplitAttribute> attributes, IndexingPass& pass) {
  // A new run each time: an object indexed again after a change leaves its old run to the module.
  Attribute* const run = memory_.attributeRun(attributes.size());
  Attribute* end = run;
  IndexingPass::ElementNames names = pass.namesOf(kind_);
  for (const auto& [attribute, name] : attributes) {
    // Nearly every attribute is the element's own, unprefixed.
    if (name.prefix.empty()) {
      if (name.whole != "xmlns") *end++ = {attribute, names.numberOf(name.whole), false};
      continue;
    }
    if (name.declaresNamespace() || !pass.inFormsNamespace(element_, name.prefix)) continue;
    *end++ = {attribute, names.numberOf(name.local), name.prefix.ends_with(kInheritedSuffix)};
  }
  // The first of several spellings of one property wins, as a reader of the file would see it:
  // the sort is stable. An element has few attributes, sorted in place by insertion, without
  // the buffer that the library's stable sort takes for each.
  const auto before = [](const Attribute& a, const Attribute& b) { return a.name < b.name; };
  if (static_cast<std::size_t>(end - run) > kSortedByInsertion) {
    std::stable_sort(run, end, before);
  } else {
    for (auto* next = run; next != end; ++next) {
      const Attribute moved = *next;
      Attribute* at = next;
      for (; at != run && before(moved, at[-1]); --at) *at = at[-1];
      *at = moved;
    }
  }
  // Unknown names are told apart by the element's order when looked up, and stay.
  end = std::unique(run, end, [](const Attribute& a, const Attribute& b) {
    return a.name != kOtherName && a.name == b.name;
  });
  attributes_ = run;
  attributeCount_ = static_cast<std::uint32_t>(end - run);
  // Texts already handed out stay with their attribute, or stay alive as long as this object.
  if (decoded_)
    for (auto& decoded : *decoded_) {
      const auto attributes = indexed();
      const bool kept = std::any_of(attributes.begin(), attributes.end(), [&](const Attribute& held) {
        return held.attribute == decoded.attribute;
      });
      if (!kept) decoded.attribute = pugi::xml_attribute();
    }
}

StoreObject::Attribute* StoreObject::findAttribute(AttributeName name) {
  return const_cast<Attribute*>(std::as_const(*this).findAttribute(name));
}

const StoreObject::Attribute* StoreObject::findAttribute(AttributeName name) const {
  if (name == kOtherName) return nullptr;
  const auto attributes = indexed();
  auto it = std::lower_bound(attributes.begin(), attributes.end(), name,
                             [](const Attribute& held, AttributeName wanted) { return held.name < wanted; });
  return it != attributes.end() && it->name == name ? &*it : nullptr;
}

const StoreObject::Attribute* StoreObject::findAttribute(std::string_view local) const {
  const AttributeName name = attributeNameOf(local);
  if (name != kOtherName) return findAttribute(name);
  for (const auto& held : indexed()) {
    if (held.name != kOtherName) break;
    if (localName(held.attribute.name()) == local) return &held;
  }
  return nullptr;
}

const StoreObject::Attribute* StoreObject::attribute(std::string_view localName) const {
  return findAttribute(localName);
}

const StoreObject::Attribute* StoreObject::attribute(AttributeName name) const { return findAttribute(name); }

const char* StoreObject::text(AttributeName name) {
  const Attribute* found = findAttribute(name);
  return found ? textOf(*found) : nullptr;
}

const char* StoreObject::textOf(const Attribute& found) {
  const char* raw = found.attribute.value();
  // Most values read as the file holds them: handed out in place, without a copy.
  if (memory_.inBuffer(raw) && !needsDecoding(raw)) return raw;
  if (!decoded_) decoded_ = std::make_unique<std::vector<DecodedText>>();
  for (const auto& decoded : *decoded_)
    if (decoded.attribute == found.attribute) return decoded.text->c_str();
  auto& decoded = decoded_->emplace_back(
      DecodedText{found.attribute, std::make_unique<const std::string>(decodeValue(raw))});
  return decoded.text->c_str();
}

bool StoreObject::holdsTheValuesOf(const StoreObject& other) const {
  const auto these = indexed();
  const auto those = other.indexed();
  return kind_ == other.kind_ &&
         std::equal(these.begin(), these.end(), those.begin(), those.end(),
                    [](const Attribute& a, const Attribute& b) {
                      return a.name == b.name && a.inherited == b.inherited &&
                             (a.name != kOtherName ||
                              localName(a.attribute.name()) == localName(b.attribute.name())) &&
                             std::strcmp(a.attribute.value(), b.attribute.value()) == 0;
                    });
}

void StoreObject::setAttribute(std::string_view localName, const std::string& rawValue) {
  if (const Attribute* found = findAttribute(localName)) {
    // A new attribute in the old one's place: setting the value could overwrite a text handed out in place.
    pugi::xml_attribute existing = found->attribute;
    // A value set here is the object's own: it leaves an inherited prefix behind.
    const std::string name = found->inherited ? std::string(localName) : existing.name();
    element_.insert_attribute_after(name.c_str(), existing).set_value(rawValue.c_str());
    element_.remove_attribute(existing);
    indexAttributes();
    return;
  }
  element_.append_attribute(std::string(localName).c_str()).set_value(rawValue.c_str());
  indexAttributes();
}

}  // namespace torvane::store
