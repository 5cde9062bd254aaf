#include "fullcompare/ElementValues.h"

#include "forms/catalogue/AttributeWords.h"
#include "forms/catalogue/KindDefaults.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

namespace torvane::full {

namespace {

constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";

using PropertiesByAttribute = std::unordered_map<std::string_view, const PropertyInfo*>;

// Hashed, one table a kind: every name and key of the compared objects is looked up here.
struct AttributeIndex {
  std::array<PropertiesByAttribute, kObjectKindCount> byKind;
  PropertiesByAttribute anyKind;

  AttributeIndex() {
    for (const auto& info : allProperties()) {
      anyKind.try_emplace(info.attribute, &info);
      for (const auto& override : info.overrides) anyKind.try_emplace(override.attribute, &info);
      for (int kind = 0; kind < kObjectKindCount; ++kind) {
        const auto objectKind = static_cast<ObjectKind>(kind);
        byKind[static_cast<std::size_t>(kind)].try_emplace(attributeName(info, objectKind), &info);
      }
    }
  }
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
  const auto& index = attributeIndex();
  if (element.object) {
    const PropertiesByAttribute& ofKind = index.byKind[static_cast<std::size_t>(element.kind)];
    auto found = ofKind.find(attribute);
    return found == ofKind.end() ? nullptr : found->second;
  }
  auto found = index.anyKind.find(attribute);
  return found == index.anyKind.end() ? nullptr : found->second;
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
