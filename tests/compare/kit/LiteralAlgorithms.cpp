/*
 * Compares two modules by nested walks and writes what differs to the report of side a.
 * literalCompareRun loads both sides and, for forms, builds the two collections of one kind at a
 * time. literalCompare pairs their objects, literalComparePair compares the properties of a pair,
 * and PL/SQL texts go on to literalTextListing. Each ComparedObjects has a single cursor, and
 * values are read from the object it stands on, so a walk must not be moved while a pair is being
 * compared.
 */
#include "kit/LiteralAlgorithms.h"

#include <vector>

#include "compare/CollectionKinds.h"
#include "compare/FormCompareSide.h"
#include "compare/LibraryCompareSide.h"
#include "compare/PropertyCatalogue.h"
#include "compare/TextDifferences.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "ui/UpperCase.h"

namespace torvane::testing {

namespace {

// A final newline adds no empty line, while one in the middle does: "a\n\nb\n" gives "a", "" and
// "b". An empty text gives no lines.
std::vector<std::string> splitLines(std::string rest) {
  std::vector<std::string> lines;
  while (!rest.empty()) {
    const auto lineEnd = rest.find('\n');
    if (lineEnd == std::string::npos) {
      lines.push_back(rest);
      break;
    }
    lines.push_back(rest.substr(0, lineEnd));
    rest = rest.substr(lineEnd + 1);
  }
  return lines;
}

// Position and number of occurrences play no part: a line that only moved, or stands twice here
// and once there, counts as matched. The number written is the index from 0.
void listUnmatched(const std::vector<std::string>& lines, const std::vector<std::string>& others,
                   LineWriter& out) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool matched = false;
    for (const auto& other : others) {
      if (linesMatch(lines[i], other)) {
        matched = true;
        break;
      }
    }
    if (!matched) out.writeReportLine(std::to_string(i) + ") " + lines[i]);
  }
}

// A null text becomes "NULL", since a std::string must not be built from a null pointer. A boolean
// is TRUE only when it reads exactly 1.
std::string literalValue(ComparedObjects& objects, int type, int code) {
  if (type == PropertyType::Text) {
    const char* text = objects.textValue(code);
    return text != nullptr ? text : "NULL";
  }
  if (type == PropertyType::Number) return std::to_string(objects.numberValue(code));
  return objects.boolValue(code) == 1 ? "TRUE" : "FALSE";
}

// Names are equal upper-cased, as Forms tells names apart.
bool sameObject(ComparedObjects& a, ComparedObjects& b, const std::string& nameOfA) {
  if (upperCased(b.currentName()) != upperCased(nameOfA)) return false;
  // A code of 0 means that the name alone decides; otherwise the two objects must also agree in
  // that number property.
  const int numberCode = a.rules().matchNumberCode;
  return numberCode == 0 || a.numberValue(numberCode) == b.numberValue(numberCode);
}

// Both cursors must already stand on the pair. Nothing is written for a pair without differences.
void literalComparePair(ComparedObjects& a, ComparedObjects& b, const std::string& name) {
  bool changedWritten = false;
  PropertyCatalogue catalogue;
  const int typeCode = a.rules().typeCode;
  for (catalogue.selectType(typeCode); !catalogue.atEndOfType(typeCode); catalogue.nextRow()) {
    const int code = catalogue.currentPropertyCode();
    // Only the low byte is compared with the property types, so 0x102 counts as 0x02. Properties
    // of other types are skipped.
    const int type = a.api().propertyType(a.context(), code) & 0xFF;
    if (type != PropertyType::Boolean && type != PropertyType::Number && type != PropertyType::Text) continue;
    const std::string valueA = literalValue(a, type, code);
    const std::string valueB = literalValue(b, type, code);
    if (valueA == valueB) continue;
    if (!changedWritten) {
      a.writeReportLine("\n" + name + " *** CHANGED ***");
      changedWritten = true;
    }
    const char* propertyName = nullptr;
    // The name only serves the heading, so a failed call is ignored, and a pointer left null gives
    // an empty name.
    a.api().propertyName(a.context(), code, propertyName).ignore();
    const std::string heading = "\n*** " + std::string(propertyName != nullptr ? propertyName : "") + " ***";
    // The PL/SQL text is listed line by line; other values are written whole, and the Open detail
    // form puts each on a line of its own.
    if (code == a.rules().plsqlTextCode) {
      a.writeReportLine(heading);
      literalTextListing(valueA, valueB, a);
    } else if (a.rules().detail == DetailForm::Open) {
      a.writeReportLine(heading + "\nForm A: \n" + valueA + "\nForm B: \n" + valueB);
    } else {
      a.writeReportLine(heading + "\nForm A: " + valueA + "\nForm B: " + valueB);
    }
  }
}

}  // namespace

void literalTextListing(std::string_view textA, std::string_view textB, LineWriter& out) {
  const std::vector<std::string> linesA = splitLines(std::string(textA));
  const std::vector<std::string> linesB = splitLines(std::string(textB));
  out.writeReportLine("\nForm A: \n");
  // Each call sees one direction only, so a changed line appears under both headings. The headings
  // are written even when no line follows.
  listUnmatched(linesA, linesB, out);
  out.writeReportLine("\nForm B: \n");
  listUnmatched(linesB, linesA, out);
}

void literalCompare(ComparedObjects& a, ComparedObjects& b) {
  for (a.rewind(); !a.atEnd(); a.advance()) {
    const std::string name = a.currentName();
    bool found = false;
    for (b.rewind(); !b.atEnd(); b.advance()) {
      if (!sameObject(a, b, name)) continue;
      // The walk goes on after a match, so duplicates are all paired: two equal names on each side
      // make four comparisons.
      found = true;
      literalComparePair(a, b, name);
    }
    if (!found) a.writeReportLine("\n" + name + " *** DELETED ***");
  }
  // The second walk only looks for objects missing from a. It may move a's cursor freely because
  // the first walk is over, and it still writes through a.
  for (b.rewind(); !b.atEnd(); b.advance()) {
    const std::string name = b.currentName();
    bool found = false;
    for (a.rewind(); !a.atEnd(); a.advance())
      if (sameObject(b, a, name)) found = true;
    if (!found) a.writeReportLine("\n" + name + " *** NEW ***");
  }
}

// The path of A alone decides the kind of both modules, and whatever is not a library is compared
// as a form. B is loaded only after A has loaded.
bool literalCompareRun(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& pathA,
                       const std::string& pathB) {
  if (moduleTypeOf(pathA) == ModuleType::Library) {
    LibraryCompareSide a(api, ui, report, pathA);
    if (!a.loaded()) return false;
    LibraryCompareSide b(api, ui, report, pathB);
    if (!b.loaded()) return false;
    literalCompare(a.programUnits(), b.programUnits());
    return true;
  }
  FormCompareSide a(api, ui, report, pathA);
  if (!a.loaded()) return false;
  FormCompareSide b(api, ui, report, pathB);
  if (!b.loaded()) return false;
  a.compareFormProperties(b);
  for (const auto& kind : collectionKinds()) {
    ObjectCollection& collectionA = a.buildCollection(kind);
    literalCompare(collectionA, b.buildCollection(kind));
    // Both collections of a kind are destroyed before the next kind is built, so collectionA is
    // not used past this point.
    a.destroyCollection();
    b.destroyCollection();
  }
  return true;
}

}  // namespace torvane::testing
