#include "forms/catalogue/AttributeWords.h"

#include <array>

#include "forms/catalogue/EnumerationWords.h"

namespace torvane {

namespace {

struct AttributeEnumeration {
  std::string_view attribute;
  std::span<const EnumWord> words;
};

const auto kAttributes = std::to_array<AttributeEnumeration>({
    {"CoordinateSystem", words::kCoordinateSystem},
    {"DataLengthSemantics", words::kDataLengthSemantics},
    {"FrameTitleAlign", words::kJustification},
    {"FrameTitleFontSpacing", words::kFontSpacing},
    {"FrameTitleFontStyle", words::kFontStyle},
    {"FrameTitleFontWeight", words::kFontWeight},
    {"GraphicsFontSpacing", words::kFontSpacing},
    {"GraphicsFontStyle", words::kFontStyle},
    {"GraphicsFontWeight", words::kFontWeight},
    {"GraphicsType", words::kGraphicsType},
    {"HorizontalJustification", words::kJustification},
    {"LayoutStyle", words::kLayoutStyle},
    {"RealUnit", words::kRealUnit},
});

}  // namespace

std::span<const EnumWord> attributeWords(std::string_view attribute) {
  for (const auto& entry : kAttributes)
    if (entry.attribute == attribute) return entry.words;
  return {};
}

}  // namespace torvane
