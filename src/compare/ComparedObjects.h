#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compare/MatchKeys.h"
#include "compare/PropertyValues.h"
#include "compare/ReportSection.h"
#include "compare/TextDifferences.h"
#include "forms/FormsApi.h"

namespace torvane {

// How a changed property is written: values after their labels, or each on a line of its own.
enum class DetailForm { Standard, Open };

// How two objects of one kind are matched, compared and reported.
struct ComparisonRules {
  int typeCode = 0;  // the catalogue run compared
  DetailForm detail = DetailForm::Standard;
  int plsqlTextCode = 0;    // a PL/SQL text, listed line by line; 0 for none
  int matchNumberCode = 0;  // a number that must agree besides the name; 0 for none
};

// The objects of one kind in one module, in the order the Forms API yields them, each with
// the prefix of its report name, under a cursor; and the report section they write to.
class ComparedObjects : public PropertyValues, public LineWriter {
 public:
  ComparedObjects(FormsApi& api, ContextHandle context, ObjectKind kind, int nameCode,
                  const ComparisonRules& rules, ComparisonReport& report, std::string_view header);

  void rewind() { cursor_ = 0; }
  void advance() { ++cursor_; }
  bool atEnd() const { return cursor_ >= count(); }
  void moveTo(int index) { cursor_ = index; }
  int count() const { return static_cast<int>(objects_.size()); }

  // Values and name of the object under the cursor; only while not atEnd.
  std::int32_t boolValue(int property) override;
  std::int32_t numberValue(int property) override;
  const char* textValue(int property) override;
  // Prefix and own name, read afresh; a missing name reads as the empty name.
  std::string currentName();
  // The report's line that marks the object: a blank line, its current name, then the mark.
  std::string markedLine(std::string_view mark);

  // Whether the objects under both cursors hold the same stored values, so that no property
  // can differ; false when the Forms API cannot tell.
  bool storedAlike(const ComparedObjects& other) const {
    return api_.storedAlike(kind_, context_, currentObject(), other.context_, other.currentObject());
  }
  void propertiesStoredAlike(const ComparedObjects& other, std::span<const int> properties,
                             std::vector<bool>& alike) const {
    api_.propertiesStoredAlike(kind_, context_, currentObject(), other.context_, other.currentObject(),
                               properties, alike);
  }

  // Reads every object's key once, for compareWith, once every object is appended; on any thread,
  // when the Forms API reads two modules at once.
  void readKeys();

  // Writes the section's banner before the first line.
  void writeReportLine(std::string_view text) override { section_.writeReportLine(text); }

  // Matches these objects (Form A) with the other's (Form B) by upper-cased report name, and by the rules'
  // number when they have one, and writes through this one: each match's changed properties
  // under a CHANGED heading and each unmatched object as DELETED, in this order; then the
  // other's objects that match none of these as NEW, in its order. Each name is read once;
  // every match of a name is found through an index and visited in the other's order.
  void compareWith(ComparedObjects& other);

  const ComparisonRules& rules() const { return rules_; }
  FormsApi& api() const { return api_; }
  ContextHandle context() const { return context_; }
  ObjectKind kind() const { return kind_; }

 protected:
  // The objects of one owner's list share their prefix: the list's lead, upper-case ASCII, and
  // the names of its owners, each followed by "."; added once, before them.
  std::uint32_t addPrefix(std::string_view lead, std::string_view ownerNames,
                          std::string_view upperOwnerNames);
  void append(ObjectHandle object, std::uint32_t prefix);

 private:
  struct Entry {
    ObjectHandle handle;
    std::uint32_t prefix;
  };
  // A text in texts_.
  struct Place {
    std::size_t at;
    std::size_t size;
  };
  struct Prefix {
    Place name;
    Place upper;
  };

  std::string_view view(Place place) const { return std::string_view(texts_).substr(place.at, place.size); }
  Place appended(std::size_t from) const { return {from, texts_.size() - from}; }

  ObjectHandle currentObject() const { return objects_[static_cast<std::size_t>(cursor_)].handle; }

  FormsApi& api_;
  ContextHandle context_;
  ObjectKind kind_;
  int nameCode_;
  ComparisonRules rules_;
  ReportSection section_;
  std::vector<Entry> objects_;
  // Every prefix, as named and upper-cased, and every report name upper-cased, in one buffer
  // rather than thousands of strings; it grows until the keys, which view it, are read.
  std::string texts_;
  std::vector<Prefix> prefixes_;
  std::optional<std::vector<MatchKey>> keys_;
  int cursor_ = 0;
};

}  // namespace torvane
