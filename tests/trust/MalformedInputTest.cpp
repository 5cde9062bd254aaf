// Module files that are broken or odd: each is refused with its load status and message, or
// loaded with the oddity read in one documented way and written back as it was. Nothing
// crashes or hangs, whatever the file holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "find/FindCommand.h"
#include "forms/PropertyCodes.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"
#include "trust/ModuleText.h"
#include "trust/SmallStack.h"
#include "workspace/Pages.h"

namespace torvane::testing {
namespace {

constexpr StatusCode kLoadFailed = StatusCode::Failed;
// A number the store cannot hold: its read is refused and leaves the default, 0.
constexpr bool kRefusedRead = false;
// 50 shifted left by 20 is 52,428,800 bytes.
constexpr std::size_t kFiftyMegabytes = std::size_t{50} << 20;
// Used twice: for elements left open and for elements properly closed. Both must be refused, while
// a depth of kModerateDepth must load.
constexpr std::size_t kUnclosedDepth = 200'000;
constexpr std::size_t kModerateDepth = 100;

using K = ObjectKind;

// Makes the input in the temp dir and gives its path; the name's extension chooses the loader.
using Maker = std::function<std::string(const TempDir&, const std::string& name)>;
// What a loaded oddity reads as, checked when loaded and again after a save.
using Check = std::function<void(StoreSession&)>;

// The status decides which half of the test a row goes through. Refused rows leave check empty and
// may give a reason; loaded rows need a check, because the test calls it without asking whether
// there is one.
struct MalformedCase {
  std::string name;
  ModuleType type;
  Maker make;
  StatusCode status;
  // Runs on the session that loaded the file and, for forms, again on a fresh session after the
  // save. It should therefore only read, and hold for both.
  Check check;             // loaded rows only
  // Refused rows spell out true only to reach the fields after it, since the rows are filled in by
  // position.
  bool keepsBytes = true;  // a save without changes writes the file back byte for byte
  // The LargerThanTheStoreHolds row sets 64, less than its small form takes, and so expects
  // OutOfMemory without needing a huge file.
  std::uintmax_t sizeLimit = ModuleStoreOptions{}.maximumModuleBytes;
  // Left empty, it matches whatever the store says, because an empty string is found at the start
  // of any text.
  std::string reason = {};  // refused rows: words that the store's reason holds
};

void PrintTo(const MalformedCase& row, std::ostream* out) { *out << row.name; }

std::string fileName(const MalformedCase& row) {
  // The row EmptyFile becomes EmptyFile.fmb; a library row ends in .pll.
  return row.name + (row.type == ModuleType::Library ? ".pll" : ".fmb");
}

Maker file(std::string content) {
  // Captured by value, because the maker runs long after the string passed to file() is gone.
  return [content](const TempDir& dir, const std::string& name) {
    writeFile(dir.path() / name, content);
    return dir.file(name);
  };
}

// A file whose content is made only when the row runs, for the large ones.
Maker generated(std::string (*content)()) {
  // Holds a function and not its result, so listing the cases does not build fifty megabytes of
  // text or keep them for as long as the rows live.
  return [content](const TempDir& dir, const std::string& name) { return file(content())(dir, name); };
}

// The file cut just before the first place where `at` stands.
Maker cutBefore(const std::string& content, const std::string& at) {
  // Cutting the one-alert form at "_ONE" leaves it ending in Name="ALERT with the quote still
  // open. The place must occur in the text: if it did not, the whole content would be kept and
  // nothing would be cut.
  return file(content.substr(0, content.find(at)));
}

std::string directoryNamed(const TempDir& dir, const std::string& name) {
  // The directory gets a module's name, extension included, so the name alone gives no ground for
  // refusing it.
  std::filesystem::create_directory(dir.path() / name);
  return dir.file(name);
}

std::string namedPipe(const TempDir& dir, const std::string& name) {
  ::mkfifo(dir.file(name).c_str(), 0600);
  return dir.file(name);
}

// Creates nothing; the path is fresh because the temp dir holds no file of that name.
std::string missingFile(const TempDir& dir, const std::string& name) { return dir.file(name); }

// Ignores both arguments, so this is the one input whose path has no module extension.
std::string theNullDevice(const TempDir&, const std::string&) { return "/dev/null"; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Changes the first occurrence only, and throws if there is none, so a row cannot quietly run on
  // an unchanged form. A row that alters both the opening and the closing tag needs two calls, one
  // inside the other.
  return text.replace(text.find(from), from.size(), to);
}

const std::string kOneAlert = formFile("      <Alert Name=\"ALERT_ONE\" Title=\"Careful\"/>\n");

std::string alertTitled(const std::string& title) {
  return formFile("      <Alert Name=\"A\" Title=\"" + title + "\"/>\n");
}

std::string withInternalEntity(const std::string& declaration, const std::string& body) {
  std::string form = formFile(body);
  // XML allows a document type only before the root element, and after the declaration if there is
  // one, so it is put directly in front of the root's opening tag.
  return replaced(form, std::string(kModuleOpen),
                  "<!DOCTYPE Module [ " + declaration + " ]>\n" + std::string(kModuleOpen));
}

// The bytes of the text as UTF-16 or UTF-32, little-endian, ASCII only.
std::string widened(std::string_view mark, const std::string& text, std::size_t width) {
  // The mark is copied as given, so the caller passes it already in the target encoding, or passes
  // none.
  std::string out(mark);
  for (char c : text) {
    out += c;
    // Zeros after the letter make it little-endian: A becomes 41 00 at width 2 and 41 00 00 00 at
    // width 4.
    out.append(width - 1, '\0');
  }
  return out;
}

// An entity that would grow to 10^9 bytes if anything expanded it.
std::string entityBomb() {
  std::string doctype = "<!DOCTYPE Module [\n  <!ENTITY e0 \"0123456789\">\n";
  // Each level names the one below ten times: e0 is 10 bytes, e1 would be 100, and so on up to e8.
  for (int level = 1; level <= 8; ++level)
    doctype += "  <!ENTITY e" + std::to_string(level) + " \"" +
               repeated("&e" + std::to_string(level - 1) + ";", 10) + "\">\n";
  doctype += "]>\n";
  return std::string(kDeclaration) + doctype + std::string(kModuleOpen) +
         "   <FormModule Name=\"TRUST\" Title=\"&e8;\">\n      <Alert Name=\"A\" AlertMessage=\"&e8;\"/>\n"
         "   </FormModule>\n" +
         std::string(kModuleClose);
}

// Groups inside groups, the innermost empty, as the exports write it.
template <std::size_t depth>
std::string nested() {
  // The empty group in the middle counts as one level, so a depth of 100 is 99 opening tags, the
  // empty group and 99 closing tags.
  return formFile(repeated("<Graphics GraphicsType=\"Group\">", depth - 1) +
                  "<Graphics GraphicsType=\"Group\"/>" + repeated("</Graphics>", depth - 1) + "\n");
}

std::string neverClosed() {
  // Built without formFile, which would add the closing tags of the module. The text simply ends
  // after 200,000 open elements.
  return std::string(kModuleOpen) + "<FormModule Name=\"TRUST\">" + repeated("<Graphics>", kUnclosedDepth);
}

std::string fiftyMegabyteTrigger() {
  return formFile("      <Trigger Name=\"WHEN-NEW-FORM-INSTANCE\" TriggerText=\"" +
                  std::string(kFiftyMegabytes, 'x') + "\"/>\n");
}

// Four ways of being invalid: a lead byte without its continuation, two bytes that UTF-8 has no
// use for, an encoded surrogate, and a slash spelled in two bytes instead of one. No quote,
// ampersand or angle bracket is among them, so the markup around the value stays well formed and
// only the encoding is odd.
constexpr char kInvalidUtf8[] = "lone \xC3( high \xFF\xFE surrogate \xED\xA0\x80 overlong \xC0\xAF";

// Rows are filled in by position, in the order of the fields of MalformedCase. The refused ones
// come first, those without an expected reason before those with one, and the loaded ones follow
// with their checks.
std::vector<MalformedCase> malformedCases() {
  return {
      // Refused, with the load message.
      {"EmptyFile", ModuleType::Form, file(""), kLoadFailed, {}},
      {"NotXml", ModuleType::Form, file("Order entry form, version 3\n"), kLoadFailed, {}},
      {"TruncatedInsideAnElementName", ModuleType::Form, cutBefore(kOneAlert, "ert Name"), kLoadFailed, {}},
      {"TruncatedInsideAnAttributeValue", ModuleType::Form, cutBefore(kOneAlert, "_ONE"), kLoadFailed, {}},
      {"TruncatedBeforeTheRootCloses", ModuleType::Form, cutBefore(kOneAlert, "</Module>"), kLoadFailed, {}},
      {"WrongRoot",
       ModuleType::Form,
       file(replaced(replaced(kOneAlert, "<Module ", "<Modules "), "</Module>", "</Modules>")),
       kLoadFailed,
       {}},
      {"WrongNamespace",
       ModuleType::Form,
       file(replaced(kOneAlert, "http://xmlns.oracle.com/Forms", "http://xmlns.oracle.com/Reports")),
       kLoadFailed,
       {}},
      {"NoNamespace",
       ModuleType::Form,
       file(replaced(kOneAlert, " xmlns=\"http://xmlns.oracle.com/Forms\"", "")),
       kLoadFailed,
       {}},
      {"LibraryLoadedAsForm", ModuleType::Form, file(libraryFile("")), kLoadFailed, {}},
      {"FormLoadedAsLibrary", ModuleType::Library, file(formFile("")), kLoadFailed, {}},
      {"TwoModuleElements",
       ModuleType::Form,
       file(replaced(kOneAlert, "</Module>", "   <FormModule Name=\"OTHER\"/>\n</Module>")),
       kLoadFailed,
       {}},
      {"NestedDeeplyAndNeverClosed", ModuleType::Form, generated(neverClosed), kLoadFailed, {}},
      // Deeper than any stack could walk: refused rather than walked.
      {"NestedDeeplyButWellFormed", ModuleType::Form, generated(nested<kUnclosedDepth>), kLoadFailed, {}},
      {"Directory", ModuleType::Form, directoryNamed, kLoadFailed, {}},
      {"Device", ModuleType::Form, theNullDevice, kLoadFailed, {}},
      {"NamedPipe", ModuleType::Form, namedPipe, kLoadFailed, {}},
      {"MissingFile", ModuleType::Library, missingFile, kLoadFailed, {}},
      {"LargerThanTheStoreHolds", ModuleType::Form, file(kOneAlert), StatusCode::OutOfMemory, {}, true, 64},
      // Refused for what XML does not allow, and said why.
      {"ReferenceToNul",
       ModuleType::Form,
       file(formFile("      <Alert Name=\"A&#0;1\"/>\n")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "U+0000"},
      {"ReferenceToASurrogate",
       ModuleType::Form,
       file(alertTitled("&#xD800;")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "surrogate"},
      {"ReferenceBeyondUnicode",
       ModuleType::Form,
       file(alertTitled("&#1114112;")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "U+10FFFF"},
      {"ReferenceToANonCharacter",
       ModuleType::Form,
       file(alertTitled("&#xFFFF;")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "U+FFFF"},
      {"ReferenceToAControlCharacter",
       ModuleType::Library,
       file(libraryFile("      <ProgramUnit Name=\"P\" ProgramUnitText=\"&#27;[2J\"/>\n")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "U+001B"},
      {"ControlCharacterAsItStands",
       ModuleType::Form,
       file(alertTitled("\x1b]0;owned\x07")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "U+001B on line 4"},
      {"AmpersandThatStartsNoReference",
       ModuleType::Form,
       file(alertTitled("R & D")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "ampersand"},
      // A value's first sixteen bytes and its rest are looked at apart: an ampersand on each side.
      {"AmpersandAtTheSixteenthByte",
       ModuleType::Form,
       file(alertTitled("fifteen bytes..& more")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "ampersand"},
      {"AmpersandAtTheSeventeenthByte",
       ModuleType::Form,
       file(alertTitled("sixteen bytes...& more")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "ampersand"},
      {"TextAfterTheRoot",
       ModuleType::Form,
       file(kOneAlert + "trailing words\n"),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "text after the root"},
      {"ElementAfterTheRoot",
       ModuleType::Form,
       file(kOneAlert + std::string(kModuleOpen) + std::string(kModuleClose)),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "second element"},
      {"UndeclaredElementPrefix",
       ModuleType::Form,
       file(formFile("      <e:Alert Name=\"A\"/>\n")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "<e:Alert> is not declared"},
      {"UndeclaredAttributePrefix",
       ModuleType::Form,
       file(formFile("      <Alert e:Name=\"A\"/>\n")),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "e:Name"},
      {"Utf16WithByteOrderMark",
       ModuleType::Form,
       file(widened("\xFF\xFE", kOneAlert, 2)),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "UTF-16"},
      {"Utf16WithoutByteOrderMark",
       ModuleType::Form,
       file(widened("", kOneAlert, 2)),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "UTF-16"},
      {"Utf32WithByteOrderMark",
       ModuleType::Form,
       file(widened(std::string_view("\xFF\xFE\0\0", 4), kOneAlert, 4)),
       kLoadFailed,
       {},
       true,
       ModuleStoreOptions{}.maximumModuleBytes,
       "UTF-32"},

      // Loaded, the oddity kept.
      {"UnknownElementKind", ModuleType::Form,
       file(
           formFile("      <Block Name=\"B\">\n         <Gadget Name=\"G\"><Item Name=\"INSIDE\"/></Gadget>\n"
                    "         <Item Name=\"I\"/>\n      </Block>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle block = probe.first(K::FormModule, probe.module, prop::Blocks);
         // The unknown Gadget holds an Item of its own. It must not turn up among the block's
         // items, which are those standing directly under the block.
         EXPECT_EQ(probe.names(K::Block, block, prop::Items, K::Item), std::vector<std::string>{"I"});
       }},
      {"UnknownEnumerationWord", ModuleType::Form,
       file(formFile("      <Canvas Name=\"C\" CanvasType=\"Sideways\"/>\n")), StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle canvas = probe.first(K::FormModule, probe.module, prop::Canvases);
         // The word names no canvas type, so the read is expected to be refused and to leave 0,
         // just as for a number that is too large.
         EXPECT_EQ(probe.number(K::Canvas, canvas, prop::CanvasType, kRefusedRead), 0);
       }},
      {"NumberBeyond32Bits", ModuleType::Library,
       file(libraryFile("      <ProgramUnit Name=\"P\" ProgramUnitType=\"4294967298\"/>\n"
                        "      <ProgramUnit Name=\"Q\" ProgramUnitType=\"-99999999999999999999\"/>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle unit = probe.first(K::LibraryModule, probe.module, prop::LibraryProgramUnits);
         // 4294967298 is 2 to the power of 32, plus 2. Cut down to 32 bits it would read as 2, a
         // believable value, where a refusal with 0 is wanted.
         EXPECT_EQ(probe.number(K::LibraryProgramUnit, unit, prop::ProgramUnitType, kRefusedRead), 0);
         // Steps from P to Q by writing the next sibling into the same handle. Q's number does not
         // fit in 64 bits either.
         probe.store.getObjProp(K::LibraryProgramUnit, probe.context, unit, prop::Next, unit).ignore();
         EXPECT_EQ(probe.number(K::LibraryProgramUnit, unit, prop::ProgramUnitType, kRefusedRead), 0);
       }},
      {"NumberBeyond32BitsInAForm", ModuleType::Form,
       file(formFile("      <Canvas Name=\"C\" CanvasType=\"4294967300\"/>\n")), StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle canvas = probe.first(K::FormModule, probe.module, prop::Canvases);
         // 4294967300 would become 4 if its upper bits were dropped.
         EXPECT_EQ(probe.number(K::Canvas, canvas, prop::CanvasType, kRefusedRead), 0);
       }},
      {"DuplicateAttributes", ModuleType::Form,
       file(formFile("      <Alert Name=\"FIRST\" Title=\"One\" Name=\"SECOND\" Title=\"Two\"/>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         // Strict XML forbids a repeated attribute; here the first of each name counts, for the
         // alert's name and its title alike.
         EXPECT_EQ(probe.names(K::FormModule, probe.module, prop::Alerts, K::Alert),
                   std::vector<std::string>{"FIRST"});
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         EXPECT_EQ(probe.text(K::Alert, alert, prop::Title), "One");
       }},
      {"InvalidUtf8", ModuleType::Form,
       file(formFile(std::string("      <Alert Name=\"A\" Title=\"") + kInvalidUtf8 + "\"/>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         // The bytes come back exactly as written, neither replaced nor dropped.
         EXPECT_EQ(probe.text(K::Alert, alert, prop::Title), kInvalidUtf8);
       }},
      {"AttributeOf50Megabytes", ModuleType::Form, generated(fiftyMegabyteTrigger), StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle trigger = probe.first(K::FormModule, probe.module, prop::Triggers);
         // Only the length is compared, so a failure does not print the whole text. A missing
         // property counts as length 0 and fails.
         EXPECT_EQ(probe.text(K::Trigger, trigger, prop::TriggerText).value_or("").size(), kFiftyMegabytes);
       }},
      // An entity reference stays the text it is written as, and is written back as it stands.
      {"EntityExpansionBomb", ModuleType::Form, generated(entityBomb), StatusCode::Ok,
       [](StoreSession& probe) {
         // Read back as four characters, so nothing is expanded and the billion bytes do not come
         // into being.
         EXPECT_EQ(probe.text(K::FormModule, probe.module, prop::Title), "&e8;");
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         EXPECT_EQ(probe.text(K::Alert, alert, prop::AlertMessage), "&e8;");
       }},
      // Only the Forms namespace holds objects and properties; the rest is kept as it stands.
      {"ForeignNamespace", ModuleType::Form,
       file(formFile("      <e:Alert xmlns:e=\"urn:elsewhere\" Name=\"FOREIGN\"/>\n"
                     "      <Alert xmlns=\"urn:elsewhere\" Name=\"DEFAULTED\"/>\n"
                     "      <Alert xmlns:e=\"urn:elsewhere\" Name=\"OWN\" e:Title=\"theirs\"/>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         // FOREIGN leaves the Forms namespace by its prefix and DEFAULTED by its own default
         // declaration. OWN merely declares a prefix, which does not change the namespace of the
         // element itself.
         EXPECT_EQ(probe.names(K::FormModule, probe.module, prop::Alerts, K::Alert),
                   std::vector<std::string>{"OWN"});
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         // The alert does have e:Title, but in another namespace, so Title counts as absent and
         // not as "theirs".
         EXPECT_EQ(probe.text(K::Alert, alert, prop::Title), std::nullopt);
       }},
      // Prefixes that only the root declares, each met more than once: one of them is the Forms one.
      {"ForeignNamespaceOfTheRoot", ModuleType::Form,
       file(replaced(formFile("      <e:Alert Name=\"FOREIGN\"/>\n"
                              "      <f:Alert Name=\"PREFIXED\" e:Title=\"theirs\"/>\n"
                              "      <Alert Name=\"OWN\" e:Title=\"theirs\" f:Title=\"ours\"/>\n"
                              "      <e:Alert Name=\"FOREIGN_TOO\"/>\n"),
                     "xmlns=", "xmlns:e=\"urn:elsewhere\" xmlns:f=\"http://xmlns.oracle.com/Forms\" xmlns=")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         // What counts is the namespace a prefix stands for, not whether there is one: f is bound
         // to the Forms namespace, so f:Alert is an ordinary alert, while both e:Alert elements
         // are passed over.
         EXPECT_EQ(probe.names(K::FormModule, probe.module, prop::Alerts, K::Alert),
                   (std::vector<std::string>{"PREFIXED", "OWN"}));
         ObjectHandle own = probe.named(K::FormModule, probe.module, prop::Alerts, K::Alert, "OWN");
         // e:Title stands first in the element, so a reader that went by the local name alone
         // would return "theirs".
         EXPECT_EQ(probe.text(K::Alert, own, prop::Title), "ours");
         ObjectHandle prefixed = probe.first(K::FormModule, probe.module, prop::Alerts);
         // PREFIXED has only the foreign title; reading "theirs" or the "ours" of its sibling
         // would both be wrong.
         EXPECT_EQ(probe.text(K::Alert, prefixed, prop::Title), std::nullopt);
       }},
      {"InternalEntity", ModuleType::Form,
       file(withInternalEntity("<!ENTITY co \"Company\">",
                               "      <Alert Name=\"A\" Title=\"&co; &amp;co;\"/>\n")),
       StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         // Two spellings end up as the same text: &co; is left alone, and &amp;co; has its
         // ampersand decoded. The value read can no longer tell them apart, yet the save has to
         // write each one back in its own spelling.
         EXPECT_EQ(probe.text(K::Alert, alert, prop::Title), "&co; &co;");
       }},
      // A tab or line break written out in a value is a blank to XML, a CR LF pair one blank.
      {"BlanksWrittenOutInAValue", ModuleType::Form,
       file(formFile("      <Alert Name=\"A\" Title=\"one\ttwo\r\nthree\nfour\rfive\"/>\n")), StatusCode::Ok,
       [](StoreSession& probe) {
         ObjectHandle alert = probe.first(K::FormModule, probe.module, prop::Alerts);
         // Five words with four single blanks: the CR LF pair gives one, while the lone LF and the
         // lone CR give one each. The file keeps its original bytes when saved, although the value
         // reads differently.
         EXPECT_EQ(probe.text(K::Alert, alert, prop::Title), "one two three four five");
       }},
      {"NestedModeratelyDeep", ModuleType::Form, generated(nested<kModerateDepth>), StatusCode::Ok,
       [](StoreSession& probe) { EXPECT_EQ(probe.text(K::FormModule, probe.module, prop::Name), "TRUST"); }},
  };
}

// Loads a row's file through the probe and runs the commands on the same store. The outcomes are
// members so that the test can check them after runCommandsOn returns.
class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {
 protected:
  // A Find over the module with every kind ticked, and a Compare of the module with itself.
  void runCommandsOn(const std::string& path) {
    CommandEnvironment env{probe.store, ui, results, dir.file("Torvane.log")};
    FindPage page;
    page.click(FindBox::SelectAll, true);
    page.criteria.searchText = "X";
    found = findCommand(env, page.criteria, {path});
    // A refused file stops after the Find. Those rows expect a single message, and a Compare of
    // the same file could add its own.
    if (GetParam().status != StatusCode::Ok) return;
    CompareRequest request{path, path};
    compared = compareCommand(env, request);
  }

  TempDir dir;
  // The size limit comes from the row, so the store is set up for the case before the file is
  // made.
  StoreSession probe{ModuleStoreOptions{GetParam().sizeLimit, std::string()}};
  RecordingUserInterface ui;
  // Takes ui by reference, so ui has to stay declared above it.
  ResultsWindow results{ui};
  CommandOutcome found;
  CommandOutcome compared;
};

TEST_P(MalformedInputTest, IsRefusedOrLoadedAsDocumented) {
  const MalformedCase& row = GetParam();
  // The load, the checks, the save and the commands all run inside this one call, so none of them
  // escapes the chosen stack size. A failed ASSERT leaves only the function passed in, and nothing
  // follows the call that would rely on it.
  runOnStackOf(kModestStack, [&] {
    const std::string path = row.make(dir, fileName(row));
    const Status loaded = probe.load(path, row.type);
    ASSERT_EQ(loaded.code(), row.status);
    if (row.status != StatusCode::Ok) {
      // A refused load must not leave a half-built module behind.
      EXPECT_EQ(probe.module, nullptr);
      runCommandsOn(path);
      EXPECT_TRUE(found.ran && found.trouble);
      // Stops here on a wrong count, because the next line reads the first message.
      ASSERT_EQ(ui.messages.size(), 1u);
      // The user sees the general message for the status, type and path; the store's detailed
      // reason is checked separately, on the status that the load returned.
      EXPECT_EQ(ui.messages[0].request.text, loadFailureMessage(row.status, row.type, path));
      EXPECT_NE(loaded.reason().find(row.reason), std::string::npos) << loaded.reason();
      return;
    }
    row.check(probe);
    // Library rows skip the save and the reload, so their check runs once.
    if (row.type == ModuleType::Form) {
      // Read before the save, which is given no path and writes over the file that was loaded.
      const std::string original = readFile(path);
      ASSERT_TRUE(probe.store.saveForm(probe.context, probe.module).ok());
      if (row.keepsBytes) {
        EXPECT_TRUE(readFile(path) == original) << "the save changed the file";
      }
      // A second session has only the file to go by, so the check cannot pass on what the first
      // one still holds in memory. It uses the default options, not the row's limit.
      StoreSession reloaded;
      ASSERT_EQ(reloaded.load(path, row.type).code(), StatusCode::Ok);
      row.check(reloaded);
    }
    // Comes after the save, so for a form the commands read the file as the store wrote it.
    runCommandsOn(path);
    EXPECT_TRUE(found.ran && !found.trouble);
    EXPECT_TRUE(compared.ran && !compared.trouble);
    EXPECT_TRUE(ui.messages.empty());
  });
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Rows, MalformedInputTest, ::testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace torvane::testing
