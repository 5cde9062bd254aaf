/*
 * Finds the log entry format for a removed object by looking up its type text in a constant table.
 */
#include "destroy/DestroyEntries.h"

namespace torvane {

namespace {

struct DestroyEntry {
  std::string_view type;
  std::string_view format;
};

// Each format holds one %s for the object's name; TRIGGER alone ends in a single line break.
constexpr DestroyEntry kDestroyEntries[] = {
    {"ALERT", "DESTROY ALERT ===> %s\n\n"},
    {"BLOCK", "DESTROY BLOCK ===> %s\n\n"},
    {"CANVAS", "DESTROY CANVAS ===> %s\n\n"},
    {"EDITOR", "DESTROY EDITOR ===> %s\n\n"},
    {"LIBRARY", "DESTROY ATTACHED LIBRARY ===> %s\n\n"},
    {"LIST OF VALUES", "DESTROY LOV ===> %s\n\n"},
    {"OBJECT GROUP", "DESTROY OBJECT GROUP ===> %s\n\n"},
    {"PROGRAM UNIT", "DESTROY PROGRAM UNIT ===> %s\n\n"},
    {"PROPERTY CLASS", "DESTROY PROPERTY CLASS ===> %s\n\n"},
    {"RECORD GROUP", "DESTROY RECORD GROUP ===> %s\n\n"},
    {"TRIGGER", "DESTROY TRIGGER ===> %s\n"},
    {"VISUAL ATTRIBUTE", "DESTROY VISUAL ATTRIBUTE ===> %s\n\n"},
    {"WINDOW", "DESTROY WINDOW ===> %s\n\n"},
};

}  // namespace

// The returned view points into constant text, so it stays valid for the whole run.
std::string_view destroyEntryFormat(std::string_view type) {
  for (const auto& entry : kDestroyEntries)
    if (entry.type == type) return entry.format;
  // Reached for an unlisted text and for a listed one in another case, such as alert.
  return {};
}

}  // namespace torvane
