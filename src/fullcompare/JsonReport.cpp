#include "fullcompare/JsonReport.h"

#include <nlohmann/json.hpp>

#include "fullcompare/Utf8Escape.h"

namespace torvane {

namespace {

using nlohmann::json;

json textValue(const std::optional<std::string>& value) {
  if (!value) return nullptr;
  return carryInvalidBytes(*value);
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

json objectRecord(const ObjectDifference& object, const char* status) {
  json record;
  record["kind"] = object.kind;
  if (!object.subtype.empty()) record["subtype"] = carryInvalidBytes(object.subtype);
  json owners = json::array();
  for (const auto& owner : object.owners) owners.push_back(carryInvalidBytes(owner));
  record["owners"] = std::move(owners);
  record["name"] = carryInvalidBytes(object.name);
  record["status"] = status;
  return record;
}

json hunkRecord(const TextHunk& hunk) {
  json lines = json::array();
  for (const auto& line : hunk.lines)
    lines.push_back({{"change", changeWord(line.change)},
                     {"lineA", optionalNumber(line.lineA)},
                     {"lineB", optionalNumber(line.lineB)},
                     {"text", carryInvalidBytes(line.text)}});
  return {{"startA", hunk.startA},
          {"countA", hunk.countA},
          {"startB", hunk.startB},
          {"countB", hunk.countB},
          {"lines", std::move(lines)}};
}

void addRecords(json& records, const ObjectDifference& object) {
  if (object.status != ObjectStatus::Changed) {
    records.push_back(objectRecord(object, statusWord(object.status)));
    return;
  }
  if (object.move) {
    json record = objectRecord(object, "moved");
    record["from"] = object.move->from;
    record["to"] = object.move->to;
    records.push_back(std::move(record));
  }
  for (const auto& property : object.properties) {
    json record = objectRecord(object, "changed");
    record["property"] = property.property;
    record["formA"] = textValue(property.formA);
    record["formB"] = textValue(property.formB);
    records.push_back(std::move(record));
  }
  for (const auto& text : object.texts) {
    json record = objectRecord(object, "changed");
    record["property"] = text.property;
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
  for (const auto& count : comparison.counts)
    summary.push_back({{"kind", count.kind},
                       {"changed", count.changed},
                       {"new", count.added},
                       {"deleted", count.deleted},
                       {"moved", count.moved}});
  json notes = json::array();
  for (const auto& note : comparison.notes) notes.push_back(carryInvalidBytes(note));
  return {{"formA", carryInvalidBytes(comparison.pathA)},
          {"formB", carryInvalidBytes(comparison.pathB)},
          {"notes", std::move(notes)},
          {"differences", std::move(records)},
          {"summary", std::move(summary)}};
}

json pathList(const std::vector<std::string>& paths) {
  json list = json::array();
  for (const auto& path : paths) list.push_back(carryInvalidBytes(path));
  return list;
}

std::string written(const json& document) { return escapeCarriedBytes(document.dump(2, ' ', true)); }

}  // namespace

std::string jsonReport(const FullComparison& comparison) { return written(comparisonRecord(comparison)); }

std::string jsonReport(const DirectoryComparison& comparison) {
  json pairs = json::array();
  for (const auto& pair : comparison.pairs) pairs.push_back(comparisonRecord(pair));
  json skipped = json::array();
  for (const auto& file : comparison.skipped)
    skipped.push_back({{"path", carryInvalidBytes(file.path)}, {"reason", file.reason}});
  return written({{"pairs", std::move(pairs)},
                  {"onlyInA", pathList(comparison.onlyInA)},
                  {"onlyInB", pathList(comparison.onlyInB)},
                  {"skipped", std::move(skipped)}});
}

}  // namespace torvane
