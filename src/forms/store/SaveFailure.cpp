/*
 * Turns a save's failure code into a phrase for the user by searching a fixed table of string
 * literals, so the caller has nothing to free and may keep the pointer.
 */
#include "forms/store/SaveFailure.h"

namespace torvane::store {

namespace {

struct FailureText {
  SaveFailure failure;
  const char* text;
};

constexpr FailureText kFailureTexts[] = {
    {SaveFailure::NotFromAFile, "the form was not loaded from a file"},
    {SaveFailure::Replaced, "the file was replaced or removed since the form was loaded"},
    {SaveFailure::NowALink, "the path is a symbolic link now"},
    {SaveFailure::Changed, "the file was changed since the form was loaded"},
    {SaveFailure::HardLinked, "the file has more than one hard link"},
    {SaveFailure::ReadOnly, "this user may not write the file"},
    {SaveFailure::NotWritten, "the new file could not be written beside it"},
    {SaveFailure::AttributesLost, "the file's access list or extended attributes could not be kept"},
    {SaveFailure::NotFlushed, "the directory could not be flushed to disk"},
};

}  // namespace

const char* saveFailureText(SaveFailure failure) {
  for (const auto& entry : kFailureTexts)
    if (entry.failure == failure) return entry.text;
  // None has no row in the table and ends here, as would an enumerator added without a row of its
  // own.
  return "";
}

}  // namespace torvane::store
