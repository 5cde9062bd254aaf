#include "fullcompare/JsonReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "fullcompare/InvisibleCharacters.h"
#include "fullcompare/PercentEncoding.h"

namespace torvane {

namespace {

using nlohmann::json;

// The key of an object's list of the keys whose texts are percent-encoded.
constexpr const char* kPercentEncoded = "percentEncoded";
// What the document is, for a program that reads it; the version grows with any change that
// such a program could notice.
constexpr const char* kFormatName = "torvane-full-comparison";
constexpr int kFormatVersion = 1;

// Every text goes into the document through these: UTF-8 as it is, any other text
// percent-encoded and its key named in the object's "percentEncoded".
void putText(json& object, const char* key, std::string_view text) {
  if (isUtf8(text)) {
    object[key] = std::string(text);
    return;
  }
  object[key] = percentEncoded(text);
  object[kPercentEncoded].push_back(key);
}

// NULL is null.
void putValue(json& object, const char* key, const std::optional<std::string>& text) {
  if (text)
    putText(object, key, *text);
  else
    object[key] = nullptr;
}

// A list's texts are encoded alike, all or none, so that one key names them.
void putTexts(json& object, const char* key, const std::vector<std::string>& texts) {
  const bool encoded =
      !std::all_of(texts.begin(), texts.end(), [](const auto& text) { return isUtf8(text); });
  json list = json::array();
  for (const auto& text : texts) list.push_back(encoded ? percentEncoded(text) : text);
  object[key] = std::move(list);
  if (encoded) object[kPercentEncoded].push_back(key);
}

json optionalNumber(const std::optional<int>& number) {
  if (!number) return nullptr;
  return *number;
}

const char* statusWord(ObjectStatus status) {
  switch (status) {
    case ObjectStatus::New:
      return "new";
    case ObjectStatus::Deleted:
      return "deleted";
    case ObjectStatus::Changed:
      break;
  }
  return "changed";
}

const char* changeWord(LineChange change) {
  switch (change) {
    case LineChange::Deleted:
      return "deleted";
    case LineChange::Inserted:
      return "inserted";
    case LineChange::MovedAway:
      return "moved away";
    case LineChange::MovedHere:
      return "moved here";
    case LineChange::Same:
      break;
  }
  return "same";
}

// Who the object is: its kind, type, owners and name.
json objectFields(const ObjectDifference& object) {
  json record = json::object();
  putText(record, "kind", object.kind);
  if (!object.subtype.empty()) putText(record, "subtype", object.subtype);
  json owners = json::array();
  for (const auto& owner : object.owners) {
    json named = json::object();
    putText(named, "kind", owner.kind);
    putText(named, "name", owner.name);
    owners.push_back(std::move(named));
  }
  record["owners"] = std::move(owners);
  putText(record, "name", object.name);
  return record;
}

// A property by the name the text report gives it, with its code; an attribute that no code
// reads keeps the file's name and says so.
void putProperty(json& record, const std::string& property, const std::optional<int>& code) {
  putText(record, "property", property);
  if (code)
    record["code"] = *code;
  else
    record["attribute"] = true;
}

json objectRecord(const ObjectDifference& object, const char* status) {
  json record = objectFields(object);
  record["status"] = status;
  return record;
}

json hunkRecord(const TextHunk& hunk) {
  json lines = json::array();
  for (const auto& line : hunk.lines) {
    json record = {{"change", changeWord(line.change)},
                   {"lineA", optionalNumber(line.lineA)},
                   {"lineB", optionalNumber(line.lineB)}};
    putText(record, "text", line.text);
    lines.push_back(std::move(record));
  }
  return {{"startA", hunk.startA},
          {"countA", hunk.countA},
          {"startB", hunk.startB},
          {"countB", hunk.countB},
          {"lines", std::move(lines)}};
}

// An object's records: a new or deleted object's own, then one for each property and text it
// holds, under its status; a changed object's move, then one for each property and text changed.
void addRecords(json& records, const ObjectDifference& object) {
  const char* status = statusWord(object.status);
  if (object.status != ObjectStatus::Changed) records.push_back(objectRecord(object, status));
  if (object.move) {
    json record = objectRecord(object, "moved");
    record["from"] = object.move->from;
    record["to"] = object.move->to;
    records.push_back(std::move(record));
  }
  for (const auto& property : object.properties) {
    json record = objectRecord(object, status);
    putProperty(record, property.property, property.code);
    putValue(record, "formA", property.formA);
    putValue(record, "formB", property.formB);
    records.push_back(std::move(record));
  }
  for (const auto& text : object.texts) {
    json record = objectRecord(object, status);
    putProperty(record, text.property, text.code);
    json hunks = json::array();
    for (const auto& hunk : text.hunks) hunks.push_back(hunkRecord(hunk));
    record["hunks"] = std::move(hunks);
    records.push_back(std::move(record));
  }
}

json comparisonRecord(const FullComparison& comparison) {
  json records = json::array();
  for (const auto& object : comparison.objects) addRecords(records, object);
  json summary = json::array();
  for (const auto& count : comparison.counts) {
    json record = {
        {"changed", count.changed}, {"new", count.added}, {"deleted", count.deleted}, {"moved", count.moved}};
    putText(record, "kind", count.kind);
    summary.push_back(std::move(record));
  }
  // The values keep their characters; the warnings say where the ones that do not show are.
  json warnings = json::array();
  for (const auto& warning : invisibleCharacterWarnings(comparison)) {
    json record = objectFields(*warning.object);
    putText(record, "property", warning.property);
    record["characters"] = warning.characters;
    warnings.push_back(std::move(record));
  }
  json document = {{"differences", std::move(records)},
                   {"summary", std::move(summary)},
                   {"warnings", std::move(warnings)}};
  putText(document, "formA", comparison.pathA);
  putText(document, "formB", comparison.pathB);
  putTexts(document, "notes", comparison.notes);
  return document;
}

// A module that did not load, or a file left out: its path and why.
template <typename Entry>
json pathsAndReasons(const std::vector<Entry>& entries) {
  json list = json::array();
  for (const Entry& entry : entries) {
    json record = json::object();
    putText(record, "path", entry.path);
    putText(record, "reason", entry.reason);
    list.push_back(std::move(record));
  }
  return list;
}

// What every document says of itself: its format and the --ignore words applied.
void putHeader(json& document, const IgnoreOptions& ignore) {
  document["format"] = {{"name", kFormatName}, {"version", kFormatVersion}};
  document["ignore"] = ignoredWords(ignore);
}

// Every text is UTF-8 by now; every character beyond ASCII is escaped.
std::string written(const json& document) { return document.dump(2, ' ', true); }

}  // namespace

std::string jsonReport(const FullComparison& comparison, const std::vector<ModuleError>& errors,
                       const IgnoreOptions& ignore) {
  json document = comparisonRecord(comparison);
  putHeader(document, ignore);
  document["errors"] = pathsAndReasons(errors);
  return written(document);
}

std::string jsonReport(const DirectoryComparison& comparison, const IgnoreOptions& ignore) {
  json pairs = json::array();
  for (const auto& pair : comparison.pairs) pairs.push_back(comparisonRecord(pair));
  json document = {{"pairs", std::move(pairs)},
                   {"skipped", pathsAndReasons(comparison.skipped)},
                   {"errors", pathsAndReasons(comparison.errors)}};
  putTexts(document, "onlyInA", comparison.onlyInA);
  putTexts(document, "onlyInB", comparison.onlyInB);
  putHeader(document, ignore);
  return written(document);
}

}  // namespace torvane
