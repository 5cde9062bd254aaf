/*
 * Turns the elements of a module's document into objects held in blocks that the module owns.
 * While a document is read, Indexing is told of each element in order and finds its owner by
 * depth; an element added later goes through indexElement, which recurses instead. Both place
 * elements through adoptPlaced and build them in adopt. Blocks filled before admitTo are
 * registered there, later ones as adopt makes them.
 */
#include "forms/store/model/StoreModule.h"

#include <algorithm>
#include <utility>

#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kDoublings = 12;

}  // namespace

StoreModule::StoreModule(std::string path, DocumentFrame frame)
    : ModuleMemory(*this), path_(std::move(path)), frame_(std::move(frame)) {}

StoreModule::~StoreModule() {
  // The blocks are still alive here, as members are destroyed only after this body.
  if (live_)
    for (const auto& block : blocks_) live_->remove(*block);
}

void StoreModule::admitTo(LiveObjects& live) {
  live_ = &live;
  for (const auto& block : blocks_) live_->add(*block);
}

StoreObject& StoreModule::adopt(ObjectKind kind, const SplitElement& element, IndexingPass& pass) {
  // Only the last block is ever filled. Capacities run 16, 32, 64 and so on, and stay at 65536
  // from the thirteenth block.
  if (blocks_.empty() || blocks_.back()->full()) {
    // Small modules take little; large ones are held in few blocks, so that a handle is found fast.
    const std::size_t capacity = kFirstBlock << std::min(blocks_.size(), kDoublings);
    blocks_.push_back(std::make_unique<ObjectBlock>(capacity));
    if (live_) live_->add(*blocks_.back());
  }
  StoreObject& adopted = blocks_.back()->make(kind, element.node, *this);
  adopted.indexAttributes(element.attributes, pass);
  return adopted;
}

StoreModule::Indexing::Indexing(StoreModule& module, pugi::xml_node moduleElement, ObjectKind kind,
                                bool withObjectsBelow)
    : module_(module),
      moduleElement_(moduleElement),
      kind_(kind),
      withObjectsBelow_(withObjectsBelow),
      pass_(module) {}

bool StoreModule::Indexing::element(const SplitElement& element, int depth) {
  if (moduleDepth_ < 0) {
    // Elements ahead of the module element are passed over, and the walk goes on.
    if (element.node != moduleElement_) return true;
    module_.moduleObject_ = &module_.adopt(kind_, element, pass_);
    moduleDepth_ = depth;
    owners_.assign(1, module_.moduleObject_);
    return withObjectsBelow_;
  }
  // Past the module element: its root holds no other element.
  if (depth <= moduleDepth_) return false;
  // Cuts the path back to this element's parent: with the module at depth 1, an element at depth 3
  // keeps two entries, the last being its parent at depth 2.
  owners_.resize(static_cast<std::size_t>(depth - moduleDepth_));
  StoreObject* owner = owners_.back();
  // A null is pushed too, so that the depths stay in step and everything below is skipped.
  owners_.push_back(owner ? module_.adoptPlaced(*owner, element, pass_) : nullptr);
  return true;
}

StoreObject* StoreModule::adoptPlaced(StoreObject& owner, const SplitElement& element, IndexingPass& pass) {
  if (!pass.inFormsNamespace(element.node, element.name.prefix)) return nullptr;
  auto place = pass.placeOf(owner.kind(), element);
  if (!place) return nullptr;
  StoreObject& object = adopt(place->kind, element, pass);
  object.appendTo(owner, place->listCode);
  return &object;
}

StoreObject* StoreModule::indexElement(StoreObject& owner, pugi::xml_node element) {
  IndexingPass pass(*this);
  return indexElement(owner, element, pass);
}

StoreObject* StoreModule::indexElement(StoreObject& owner, pugi::xml_node element, IndexingPass& pass) {
  const std::vector<SplitAttribute> attributes = splitAttributesOf(element);
  StoreObject* object = adoptPlaced(owner, {element, QualifiedName(element.name()), attributes}, pass);
  if (!object) return nullptr;
  // A child that is no object is left out with its whole subtree, and its siblings still follow.
  for (auto child : element.children())
    if (child.type() == pugi::node_element) indexElement(*object, child, pass);
  return object;
}

void StoreModule::release(StoreObject& object) {
  // children() returns a copy, so unlinking each child does not disturb the loop.
  for (auto* child : object.children()) release(*child);
  object.unlink();
  object.release();
}

}  // namespace torvane::store
