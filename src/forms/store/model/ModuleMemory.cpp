#include "forms/store/model/ModuleMemory.h"

#include <algorithm>
#include <cstdint>

#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::size_t kFirstAttributeChunk = 256;
constexpr std::size_t kLargestAttributeChunk = std::size_t{1} << 16;

}  // namespace

bool ModuleMemory::inBuffer(const char* text) const {
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer_.data());
  return at >= begin && at - begin < buffer_.size();
}

bool ModuleMemory::inFormsNamespace(pugi::xml_node element, std::string_view attributeName) const {
  std::string_view prefix = prefixOf(attributeName);
  return prefix.empty() ||
         inNamespace(declaresBelowRoot_ ? element : document_.document_element(), prefix, kFormsNamespace);
}

bool ModuleMemory::FormsPrefixes::at(pugi::xml_node element, std::string_view prefix) {
  if (memory_.declaresBelowRoot_) return inNamespace(element, prefix, kFormsNamespace);
  for (const auto& known : atRoot_)
    if (known.prefix == prefix) return known.forms;
  const bool forms = inNamespace(memory_.document_.document_element(), prefix, kFormsNamespace);
  atRoot_.push_back({prefix, forms});
  return forms;
}

ObjectAttribute* ModuleMemory::attributeRun(std::size_t count) {
  if (count == 0) return nullptr;
  if (chunkUsed_ + count > chunkCapacity_) {
    const std::size_t grown =
        std::min(std::max(kFirstAttributeChunk, chunkCapacity_ * 2), kLargestAttributeChunk);
    chunkCapacity_ = std::max(grown, count);
    attributeChunks_.push_back(std::make_unique_for_overwrite<ObjectAttribute[]>(chunkCapacity_));
    chunkUsed_ = 0;
  }
  ObjectAttribute* run = attributeChunks_.back().get() + chunkUsed_;
  chunkUsed_ += count;
  return run;
}

}  // namespace torvane::store
