#include "fullcompare/ElementValues.h"

#include "forms/catalogue/AttributeWords.h"
#include "forms/catalogue/KindDefaults.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace torvane::full {

namespace {

constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";

// Every property by each name it is written under, its own and its overrides' for some kinds,
// in the registry's order: the name and key of every compared object is looked up here. One
// table for all kinds, as a kind reads a property under one of those names.
class AttributeIndex {
 public:
  AttributeIndex() {
    std::vector<std::pair<std::string_view, const PropertyInfo*>> named;
    for (const auto& info : allProperties()) {
      // A name given twice lists its property twice, which finds the same.
      named.emplace_back(info.attribute, &info);
      for (const auto& override : info.overrides) named.emplace_back(override.attribute, &info);
    }
    // Stable, so that each name's properties stay in the registry's order.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    properties_.reserve(named.size());
    for (const auto& [name, info] : named) {
      ++byName_.try_emplace(name, Range{properties_.size(), 0}).first->second.count;
      properties_.push_back(info);
    }
  }

  // The properties written under that name, in the registry's order.
  std::span<const PropertyInfo* const> named(std::string_view name) const {
    auto found = byName_.find(name);
    if (found == byName_.end()) return {};
    return std::span(properties_).subspan(found->second.first, found->second.count);
  }

 private:
  struct Range {
    std::size_t first;
    std::size_t count;
  };

  std::vector<const PropertyInfo*> properties_;
  std::unordered_map<std::string_view, Range> byName_;
};

const AttributeIndex& attributeIndex() {
  static const AttributeIndex index;
  return index;
}

std::optional<std::string> nullWhenEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

std::string numberText(const PropertyInfo& info, std::int32_t number) {
  return enumerationWord(info.words, std::to_string(number));
}

// The object's value through the Forms API; nothing when the API cannot read it.
std::optional<std::optional<std::string>> readThroughApi(const ModuleSide& side,
                                                         const InspectedElement& element,
                                                         const PropertyInfo& info) {
  FormsApi& api = *side.api;
  if (info.type == PropertyType::Text) {
    const char* text = nullptr;
    if (!api.getTextProp(element.kind, side.context, element.object, info.code, text).ok())
      return std::nullopt;
    if (!text) return std::optional<std::string>{};
    return nullWhenEmpty(enumerationWord(info.words, text));
  }
  std::int32_t number = 0;
  const Status status = info.type == PropertyType::Boolean
                            ? api.getBoolProp(element.kind, side.context, element.object, info.code, number)
                            : api.getNumProp(element.kind, side.context, element.object, info.code, number);
  if (!status.ok()) return std::nullopt;
  if (info.type == PropertyType::Boolean) return std::string(number == 1 ? kTrue : kFalse);
  return numberText(info, number);
}

// A value that the file writes, read by the registry's type where it has one.
std::optional<std::string> writtenValue(std::string_view attribute, const std::string& raw,
                                        const PropertyInfo* info) {
  if (raw.empty()) return std::nullopt;
  if (!info) return enumerationWord(attributeWords(attribute), raw);
  if (info->type == PropertyType::Boolean) {
    if (raw == "true" || raw == "1") return std::string(kTrue);
    if (raw == "false" || raw == "0") return std::string(kFalse);
    return raw;
  }
  return enumerationWord(info->words, raw);
}

std::optional<std::string> registeredDefault(const PropertyInfo* info) {
  if (!info) return std::nullopt;
  if (info->type == PropertyType::Text) {
    if (!info->defaultText) return std::nullopt;
    return nullWhenEmpty(info->defaultText);
  }
  if (info->type == PropertyType::Boolean) return std::string(info->defaultValue == 1 ? kTrue : kFalse);
  return numberText(*info, info->defaultValue);
}

}  // namespace

std::optional<std::string> formsDefault(const ModuleSide& side, const InspectedElement& element,
                                        const PropertyInfo* info) {
  if (!info) return std::nullopt;
  if (const KindDefault* byKind = element.object ? findKindDefault(element.kind, info->code) : nullptr) {
    if (byKind->sameAs == 0) return writtenValue(info->attribute, byKind->value, info);
    const PropertyInfo* source = findProperty(byKind->sameAs);
    if (!source) return std::nullopt;
    return propertyValue(side, element, attributeName(*source, element.kind), source);
  }
  return registeredDefault(info);
}

const PropertyInfo* propertyOfAttribute(const InspectedElement& element, std::string_view attribute) {
  const auto named = attributeIndex().named(attribute);
  if (!element.object) return named.empty() ? nullptr : named.front();
  for (const PropertyInfo* info : named)
    if (attributeName(*info, element.kind) == attribute) return info;
  return nullptr;
}

const InspectedAttribute* findAttribute(const InspectedElement& element, std::string_view attribute) {
  for (const auto& written : element.attributes)
    if (written.name == attribute) return &written;
  return nullptr;
}

std::string enumerationWord(std::span<const EnumWord> words, std::string text) {
  for (const auto& word : words)
    if (std::to_string(word.number) == text) return std::string(word.word);
  return text;
}

std::optional<std::string> propertyValue(const ModuleSide& side, const InspectedElement& element,
                                         std::string_view attribute, const PropertyInfo* info) {
  if (info && element.object && side.api)
    if (auto read = readThroughApi(side, element, *info)) return *read;
  if (const InspectedAttribute* written = findAttribute(element, attribute))
    return writtenValue(attribute, written->value(), info);
  return registeredDefault(info);
}

}  // namespace torvane::full
