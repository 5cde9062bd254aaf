#include "forms/modulefiles/ModuleFileNames.h"

#include <array>

#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr std::array<std::string_view, 4> kConverterKinds = {"FMB", "PLL", "OLB", "MMB"};
constexpr std::string_view kConverterSuffix = ".XML";
// "_" + kind + ".xml"
constexpr std::size_t kConverterTailLength = 1 + 3 + kConverterSuffix.size();

}  // namespace

std::optional<std::string> converterKindOf(std::string_view fileName) {
  if (fileName.size() <= kConverterTailLength) return std::nullopt;
  const std::string tail = upperCased(std::string(fileName.substr(fileName.size() - kConverterTailLength)));
  if (tail.front() != '_' || !tail.ends_with(kConverterSuffix)) return std::nullopt;
  const std::string kind = tail.substr(1, 3);
  for (std::string_view known : kConverterKinds)
    if (kind == known) return kind;
  return std::nullopt;
}

std::optional<std::string> converterFileName(std::string_view binaryName) {
  const auto dot = binaryName.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == binaryName.size()) return std::nullopt;
  return std::string(binaryName.substr(0, dot)) + "_" + std::string(binaryName.substr(dot + 1)) + ".xml";
}

std::string binaryFileName(std::string_view fileName) {
  if (!converterKindOf(fileName)) return std::string(fileName);
  const std::size_t stem = fileName.size() - kConverterTailLength;
  // The extension as the converter's name spells it: T_FMB.XML is T.FMB.
  return std::string(fileName.substr(0, stem)) + "." + std::string(fileName.substr(stem + 1, 3));
}

}  // namespace torvane
