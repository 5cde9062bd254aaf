#include "forms/SaveFailure.h"

namespace torvane {

namespace {

struct FailureText {
  SaveFailure failure;
  const char* text;  // %s: "form" or "library"
};

constexpr FailureText kFailureTexts[] = {
    {SaveFailure::NotFromAFile, "the %s was not loaded from a file"},
    {SaveFailure::NotHeld, "the %s was not loaded to be changed"},
    {SaveFailure::Replaced, "the file was replaced or removed since the %s was loaded"},
    {SaveFailure::NowALink, "the path is a symbolic link now"},
    {SaveFailure::Changed, "the file was changed since the %s was loaded"},
    {SaveFailure::HardLinked, "the file has more than one hard link"},
    {SaveFailure::ReadOnly, "this user may not write the file"},
    {SaveFailure::NotWritten, "the new file could not be written beside it"},
    {SaveFailure::NotRead, "the %s's file could not be read again"},
    {SaveFailure::AttributesLost, "the file's access list or extended attributes could not be kept"},
    {SaveFailure::NotFlushed, "the directory could not be flushed to disk"},
    {SaveFailure::OlderCopyKept,
     "the older backup is a link, has more than one hard link or may not be written by this user"},
};

constexpr std::string_view kModulePlace = "%s";

}  // namespace

std::string saveFailureText(SaveFailure failure, ObjectKind moduleKind) {
  for (const auto& entry : kFailureTexts) {
    if (entry.failure != failure) continue;
    std::string text = entry.text;
    if (const auto place = text.find(kModulePlace); place != std::string::npos)
      text.replace(place, kModulePlace.size(), moduleKind == ObjectKind::LibraryModule ? "library" : "form");
    return text;
  }
  return "";
}

Status saveStatus(SaveFailure failure, ObjectKind moduleKind) {
  return failure == SaveFailure::None ? Status() : Status::failed(saveFailureText(failure, moduleKind));
}

}  // namespace torvane
