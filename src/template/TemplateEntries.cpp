/*
 * Maps an object type text to the log texts written when such an object is copied, referenced or
 * replaced. The lookup walks a constant table and hands out a pointer into it, so the row lives as
 * long as the program and the caller owns nothing.
 */
#include "template/TemplateEntries.h"

namespace torvane {

namespace {

// The copy and reference texts each hold exactly one %s, for the name, and end in a blank line;
// the overwrite text takes no argument.
constexpr TemplateEntries kTemplateEntries[] = {
    {"ALERT", "OVERWRITE ALERT\n", "COPY ALERT ===> %s\n\n", "REFERENCE ALERT ===> %s\n\n"},
    {"BLOCK", "OVERWRITE BLOCK\n", "COPY BLOCK ===> %s\n\n", "REFERENCE BLOCK ===> %s\n\n"},
    {"CANVAS", "OVERWRITE CANVAS\n", "COPY CANVAS ===> %s\n\n", "REFERENCE CANVAS ===> %s\n\n"},
    {"EDITOR", "OVERWRITE EDITOR\n", "COPY EDITOR ===> %s\n\n", "REFERENCE EDITOR ===> %s\n\n"},
    {"LIBRARY", "OVERWRITE ATTACHED LIBRARY\n", "COPY ATTACHED LIBRARY %s\n\n",
     "REFERENCE ATTACHED LIBRARY ===> %s\n\n"},
    {"LIST OF VALUES", "OVERWRITE LIST OF VALUES\n", "COPY LIST OF VALUES ===> %s\n\n",
     "REFERENCE LIST OF VALUES ===> %s\n\n"},
    {"OBJECT GROUP", "OVERWRITE OBJECT GROUP\n", "COPY OBJECT GROUP %s\n\n",
     "REFERENCE OBJECT GROUP ===> %s\n\n"},
    {"PROGRAM UNIT", "OVERWRITE PROGRAM UNIT\n", "COPY PROGRAM UNIT %s\n\n",
     "REFERENCE PROGRAM UNIT ===> %s\n\n"},
    {"PROPERTY CLASS", "OVERWRITE PROPERTY CLASS\n", "COPY PROPERTY CLASS %s\n\n",
     "REFERENCE PROPERTY CLASS ===> %s\n\n"},
    {"RECORD GROUP", "OVERWRITE RECORD GROUP\n", "COPY RECORD GROUP %s\n\n",
     "REFERENCE RECORD GROUP ===> %s\n\n"},
    {"TRIGGER", "OVERWRITE TRIGGER\n", "COPY TRIGGER ===> %s\n\n", "REFERENCE TRIGGER ===> %s\n\n"},
    {"VISUAL ATTRIBUTE", "OVERWRITE VISUAL ATTRIBUTE\n", "COPY VISUAL ATTRIBUTE ===> %s\n\n",
     "REFERENCE VISUAL ATTRIBUTE ===> %s\n\n"},
    {"WINDOW", "OVERWRITE WINDOW\n", "COPY WINDOW ===> %s\n\n", "REFERENCE WINDOW ===> %s\n\n"},
};

}  // namespace

const TemplateEntries* templateEntriesOf(std::string_view type) {
  // The comparison is exact, case included: "ALERT" finds the first row, while "Alert" finds none
  // and gives null.
  for (const auto& entries : kTemplateEntries)
    if (entries.type == type) return &entries;
  return nullptr;
}

}  // namespace torvane
