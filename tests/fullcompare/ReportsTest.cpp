/*
 * Holds the writers of a full comparison to exact output: the plain and brief text, the JSON
 * document, the HTML page and the text of a single module. Most tests take the samples or write a
 * small form and an edited copy into a temporary directory, run fullComparison over the two and
 * hand the result to a writer. Text is matched character for character, so a change of wording or
 * spacing has to be made here or in the golden files too. JSON is parsed first, which throws if
 * the document is malformed. The last test needs no comparison and checks how git's external diff
 * arguments are sorted into cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "FullComparisonRun.h"
#include "fullcompare/GitArguments.h"
#include "fullcompare/HtmlPage.h"
#include "fullcompare/JsonReport.h"
#include "fullcompare/ModuleText.h"
#include "fullcompare/PercentEncoding.h"
#include "fullcompare/TextReport.h"
#include "support/JsonOutputs.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";

// The samples, compared from inside their directory so that the report's paths are short.
FullComparison samplesComparison(const char* a, const char* b) {
  // The working directory belongs to the whole process, so it is put back before returning and
  // later relative paths resolve as they did before the call.
  const auto previous = fs::current_path();
  fs::current_path(kSamples);
  auto comparison = fullComparison(a, b);
  fs::current_path(previous);
  return comparison;
}

// The golden files hold bare names such as ORDERS.fmb, which is why the comparison must come from
// samplesComparison: full paths would differ from one checkout to the next.
TEST(FullReports, TextReportOfTheSamples) {
  EXPECT_EQ(textReport(samplesComparison("ORDERS.fmb", "ORDERS_V2.fmb")),
            readFile(fs::path(TORVANE_SOURCE_DIR) / "tests/fullcompare/golden/orders.txt"));
  EXPECT_EQ(textReport(samplesComparison("ORDERS_LIB.pll", "ORDERS_LIB_V2.pll")),
            readFile(fs::path(TORVANE_SOURCE_DIR) / "tests/fullcompare/golden/orders-lib.txt"));
}

TEST(FullReports, JsonHasOneRecordPerDifference) {
  const auto comparison = samplesComparison("ORDERS.fmb", "ORDERS_V2.fmb");
  const auto document = nlohmann::json::parse(keptJson(jsonReport(comparison, {}, {})));
  // Counts what the comparison itself holds, so the samples can change without a number being
  // edited here.
  std::size_t expected = 0;
  // One record for each property, one for each text, and one more for the object itself if it is
  // new, deleted or moved. A changed object with two properties and one text gives 3; a new one
  // with one property and one text also gives 3, as 1 + 1 + 1.
  for (const auto& object : comparison.objects)
    expected += object.properties.size() + object.texts.size() +
                (object.status != ObjectStatus::Changed || object.move ? 1 : 0);
  EXPECT_EQ(document["differences"].size(), expected);
  EXPECT_EQ(document["formA"], "ORDERS.fmb");
  for (const auto& record : document["differences"]) {
    EXPECT_TRUE(record.contains("kind") && record.contains("owners") && record.contains("name")) << record;
    // A changed record must show its change, either with a value for Form B or with the hunks of a
    // text.
    if (record["status"] == "changed") {
      EXPECT_TRUE(record.contains("formB") || record.contains("hunks")) << record;
    }
  }
}

// A line break in a file name would write a line of the report's own.
TEST(FullReports, ControlCharactersOfPathsAreWrittenEscaped) {
  // Filled by hand, so no files with such names have to exist on disk.
  DirectoryComparison comparison;
  // The first path carries a line feed followed by what would pass for the report's own Form B
  // line. Written raw, it would give the pair two such lines.
  comparison.pairs.push_back({"a/X\nForm B: b/Y.fmb", "b/X\x1b.fmb", {}, {}, {}});
  comparison.onlyInA = {"a/Z\nOnly in Form B: b/W.fmb"};
  comparison.onlyInB = {"b/V\r.fmb"};
  // The doubled backslashes stand for one in the output, so a line feed appears as the four
  // characters \x0a and the path stays on its line.
  EXPECT_EQ(textReport(comparison),
            "Form A: a/X\\x0aForm B: b/Y.fmb\nForm B: b/X\\x1b.fmb\n\nNo differences.\n\n"
            "Only in Form A: a/Z\\x0aOnly in Form B: b/W.fmb\nOnly in Form B: b/V\\x0d.fmb\n");
}

// What a program that reads the document does with a percent-encoded text.
std::string percentDecoded(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A % with fewer than two characters after it is kept as it stands. The two digits are not
    // checked: std::stoi throws if the first is not hexadecimal.
    if (text[i] == '%' && i + 2 < text.size()) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // Together with the loop's own step this passes all three characters, so "caf%E9" gives four
      // bytes, the last of them E9.
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

TEST(FullReports, TextsThatAreNotUtf8ArePercentEncodedLosslessly) {
  // The text's own % has to become %25, or decoding could not tell it from an escape: "50%25"
  // gives back "50%".
  const struct {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"caf\xE9", "caf%E9"},            // Latin-1 é
      {"caf\xE9 50%", "caf%E9 50%25"},  // a % of its own
      {"\xC3", "%C3"},                  // a cut sequence
      {"\xED\xA0\x80", "%ED%A0%80"},    // an encoded surrogate is no character
      {"\xC3\xA9\xE9", "\xC3\xA9%E9"},  // UTF-8 é kept beside a Latin-1 one
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(isUtf8(c.text)) << c.encoded;
    EXPECT_EQ(percentEncoded(c.text), c.encoded);
    EXPECT_EQ(percentDecoded(percentEncoded(c.text)), c.text) << c.encoded;
  }
  // Valid UTF-8 may hold a bare %, so a % alone is no sign of encoding. The last four bytes are
  // U+10FF80, close to the top of the Unicode range.
  EXPECT_TRUE(isUtf8("caf\xC3\xA9 50% \xF4\x8F\xBE\x80"));
}

// Names and values that are not UTF-8, in element and attribute names as in values: the
// document parses strictly and gives back every byte.
TEST(FullReports, JsonOfNamesThatAreNotUtf8ParsesAndKeepsTheirBytes) {
  TempDir dir;
  // The byte E9 stands in a block name, a value, an element name and an attribute name, though the
  // header declares UTF-8. A \x escape takes in all hexadecimal digits that follow it, so a letter
  // from a to f right after \xE9 would need the literal split.
  const std::string form =
      "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
      "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
      "<FormModule Name=\"F\">\n<Block Name=\"B\xE9\" Comment=\"caf\xE9 50%\">\n"
      "<Gadg\xE9t Name=\"G\" Siz\xE9=\"1\"/>\n</Block>\n</FormModule>\n</Module>\n";
  writeFile(dir.path() / "A.fmb", form);
  std::string edited = form;
  // The element's own attribute is the first place where ="1" occurs; the XML version is in single
  // quotes and the module's version is longer.
  edited.replace(edited.find("=\"1\""), 4, "=\"2\"");
  // Eight bytes go, since \xE9 is one. The new value is valid UTF-8, so one record has an encoded
  // formA beside a plain formB.
  edited.replace(edited.find("caf\xE9 50%"), 8, "caf\xC3\xA9");
  writeFile(dir.path() / "B.fmb", edited);
  const auto document = nlohmann::json::parse(
      keptJson(jsonReport(fullComparison(dir.file("A.fmb"), dir.file("B.fmb")), {}, {})));

  // Each record's fields as bytes, decoded where the record says so.
  std::vector<std::map<std::string, std::string>> records;
  for (const auto& record : document["differences"]) {
    // A record without the list has nothing encoded, hence the empty array as the default.
    const auto encoded = record.value("percentEncoded", nlohmann::json::array());
    // Decodes just the fields the record lists. A % in an unlisted field is plain text and must
    // not be read as an escape.
    const auto bytes = [&](const std::string& key, const std::string& text) {
      return std::find(encoded.begin(), encoded.end(), key) != encoded.end() ? percentDecoded(text) : text;
    };
    // Starts owners as an empty text, so a block directly in the form compares as "" and not as a
    // missing key.
    std::map<std::string, std::string> fields{{"owners", ""}};
    for (const char* key : {"kind", "name", "property", "formA", "formB"})
      fields[key] = bytes(key, record[key].get<std::string>());
    // Owners carry their own percentEncoded lists. The names are joined with a dot after each,
    // which makes the gadget's owners "B\xE9.".
    for (const auto& owner : record["owners"]) {
      const auto ownerEncoded = owner.value("percentEncoded", nlohmann::json::array());
      const std::string name = owner["name"];
      fields["owners"] += (std::find(ownerEncoded.begin(), ownerEncoded.end(), "name") != ownerEncoded.end()
                               ? percentDecoded(name)
                               : name) +
                          ".";
    }
    records.push_back(fields);
  }
  // Comments has a property code; the element's own attribute has none and keeps its name.
  ASSERT_EQ(document["differences"].size(), 2u);
  EXPECT_TRUE(document["differences"][0]["code"].is_number());
  EXPECT_FALSE(document["differences"][0].contains("attribute"));
  EXPECT_EQ(document["differences"][1]["attribute"], true);
  EXPECT_FALSE(document["differences"][1].contains("code"));
  using Fields = std::map<std::string, std::string>;
  // The order of the records counts: the block comes before the object inside it. In the kind
  // GADG\xE9T the ASCII letters are upper case and the byte E9 is unchanged.
  EXPECT_EQ(records, (std::vector<Fields>{
                         {{"kind", "BLOCK"},
                          {"name", "B\xE9"},
                          {"owners", ""},
                          {"property", "Comments"},
                          {"formA", "caf\xE9 50%"},
                          {"formB", "caf\xC3\xA9"}},
                         {{"kind", "GADG\xE9T"},
                          {"name", "G"},
                          {"owners", "B\xE9."},
                          {"property", "Siz\xE9"},
                          {"formA", "1"},
                          {"formB", "2"}},
                     }));
}

// A new trigger is reviewed whole in every format, and a character that changes how its name or
// a line reads is shown in the text, marked in the page and listed in the document, its value kept.
TEST(FullReports, ANewTriggerIsListedWholeAndInvisibleCharactersAreShown) {
  TempDir dir;
  const std::string rlo = "\xE2\x80\xAE", zwsp = "\xE2\x80\x8B";
  const std::string form =
      "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
      "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
      "<FormModule Name=\"F\">\n<Block Name=\"B\">\n</Block>\n</FormModule>\n</Module>\n";
  writeFile(dir.path() / "A.fmb", form);
  std::string edited = form;
  // Replacing zero characters inserts the trigger before the closing tag. The line breaks are
  // written as &#10; because an XML parser turns a literal one inside an attribute into a space.
  edited.replace(edited.find("</Block>"), 0,
                 "<Trigger Name=\"KEY" + zwsp + "-COMMIT\" TriggerText=\"BEGIN&#10;  x := 'a" + rlo +
                     "b';&#10;END;\" Comment=\"new\"/>\n");
  writeFile(dir.path() / "B.fmb", edited);
  const auto comparison = fullComparison(dir.file("A.fmb"), dir.file("B.fmb"));

  EXPECT_EQ(textReport(comparison), "Form A: " + dir.file("A.fmb") + "\nForm B: " + dir.file("B.fmb") +
                                        "\n\nTRIGGER B.KEY[U+200B]-COMMIT *** NEW ***\n"
                                        "    Comments\n        Form B: new\n"
                                        "    Trigger Text\n"
                                        "        @@ Form A 0,0 Form B 1,3 @@\n"
                                        "        +         1  BEGIN\n"
                                        "        +         2    x := 'a[U+202E]b';\n"
                                        "        +         3  END;\n"
                                        "\nSummary: 0 changed, 1 new, 0 deleted, 0 moved\n"
                                        "    TRIGGER: 0 changed, 1 new, 0 deleted, 0 moved\n");
  EXPECT_EQ(briefReport(comparison), "TRIGGER B.KEY[U+200B]-COMMIT *** NEW ***\n");

  const auto document = nlohmann::json::parse(keptJson(jsonReport(comparison, {}, {})));
  // Three records for one new trigger: the object, its Comments and its text.
  ASSERT_EQ(document["differences"].size(), 3u) << document.dump(2);
  EXPECT_EQ(document["differences"][0]["status"], "new");
  EXPECT_EQ(document["differences"][1]["property"], "Comments");
  EXPECT_EQ(document["differences"][1]["formB"], "new");
  EXPECT_EQ(document["differences"][2]["status"], "new");
  EXPECT_EQ(document["differences"][2]["hunks"][0]["lines"][1]["text"], "  x := 'a" + rlo + "b';");
  EXPECT_EQ(
      document["warnings"],
      nlohmann::json::parse(
          R"([{"kind": "TRIGGER", "owners": [{"kind": "BLOCK", "name": "B"}], "name": "KEY\u200b-COMMIT",
                                      "property": "Name", "characters": ["U+200B"]},
                                     {"kind": "TRIGGER", "owners": [{"kind": "BLOCK", "name": "B"}], "name": "KEY\u200b-COMMIT",
                                      "property": "Trigger Text", "characters": ["U+202E"]}])"));

  const std::string page = htmlPage(comparison);
  EXPECT_NE(page.find("x := &#39;a<span class=\"invisible\" title=\"U+202E\">[U+202E]</span>b&#39;;"),
            std::string::npos);
  EXPECT_EQ(page.find(rlo), std::string::npos) << "the character itself would turn the page's text";
}

// The text that git's textconv shows: one line per object, its own values under it in the order
// of their names, a text's lines below its name.
TEST(ModuleText, ListsEachObjectAndWhatItHoldsTheSameForBothExportModes) {
  TempDir dir;
  writeFile(dir.path() / "A.fmb",
            "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
            "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
            "<FormModule Name=\"F\" Title=\"Two&#10;lines\">\n<Block Name=\"B\" Comment=\"c\">\n"
            "<Trigger Name=\"KEY-COMMIT\" TriggerText=\"BEGIN&#10;&#10;  COMMIT;&#10;END;\"/>\n"
            "</Block>\n</FormModule>\n</Module>\n");
  // With /dev/null as the A side the whole module counts as new, so the comparison holds all there
  // is to list. Later lines of a value go four spaces deeper, a text keeps its own indentation
  // after eight, and an empty line gets no spaces at all.
  EXPECT_EQ(moduleText(fullComparison("/dev/null", dir.file("A.fmb"))),
            "FORM F\n    Title: Two\n        lines\nBLOCK B\n    Comments: c\nTRIGGER B.KEY-COMMIT\n"
            "    Trigger Text:\n        BEGIN\n\n          COMMIT;\n        END;\n");

  // The checks above need just the temporary directory; those below read modules from
  // realExportsDir().
  TORVANE_NEED_REAL_EXPORTS();
  const auto textOf = [](const char* stem) {
    return moduleText(
        fullComparison("/dev/null", (realExportsDir() / (std::string(stem) + "_fmb.xml")).string()));
  };
  const std::string dumpAll = textOf("khalidh_QAFE_FORM1");
  EXPECT_EQ(dumpAll, textOf("pratikdas_QAFE_FORM1"));
  EXPECT_EQ(dumpAll, textOf("khalidh_QAFE_FORM1")) << "from run to run";
  // Without this, two empty texts would pass the comparisons above.
  EXPECT_NE(dumpAll.find("\n    "), std::string::npos) << dumpAll;
}

TEST(GitArguments, AreReadAsGitsExternalDiffPassesThem) {
  // Flattens a change to "path=file path=file", A side first, so one string checks four fields.
  // Arguments read as something else give "none".
  const auto changed = [](std::vector<std::string> arguments) {
    const auto read = readGitDiffArguments(arguments);
    const auto* change = std::get_if<GitChangedPath>(&read);
    return change ? change->a.path + "=" + change->a.file + " " + change->b.path + "=" + change->b.file
                  : std::string("none");
  };
  // Seven arguments: the path, then file, hash and mode for each side. The one path serves both
  // sides, and the B file may be the working copy itself.
  EXPECT_EQ(changed({"f/A_fmb.xml", "/tmp/x_A_fmb.xml", "1a", "100644", "f/A_fmb.xml", "2b", "100644"}),
            "f/A_fmb.xml=/tmp/x_A_fmb.xml f/A_fmb.xml=f/A_fmb.xml");
  // Nine arguments mark a rename: the eighth is the new path, which B must take in place of the
  // first.
  EXPECT_EQ(changed({"f/a_fmb.xml", "/tmp/x", "1a", "100644", "/tmp/y", "1a", "100644", "f/A_fmb.xml",
                     "similarity index 100%"}),
            "f/a_fmb.xml=/tmp/x f/A_fmb.xml=/tmp/y");
  const auto unmerged = readGitDiffArguments({"f/A_fmb.xml"});
  ASSERT_TRUE(std::holds_alternative<GitUnmergedPath>(unmerged));
  EXPECT_EQ(std::get<GitUnmergedPath>(unmerged).path, "f/A_fmb.xml");
  // Counts beside the accepted 1, 7 and 9 must give the string alternative, not a change built
  // from misplaced arguments.
  for (std::size_t count : {0u, 2u, 8u, 10u})
    EXPECT_TRUE(
        std::holds_alternative<std::string>(readGitDiffArguments(std::vector<std::string>(count, "x"))))
        << count;
}

}  // namespace
}  // namespace torvane::testing
