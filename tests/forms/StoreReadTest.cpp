/*
 * Loads small form and library modules into a store and checks what its getters hand back: object
 * lists, texts, numbers, booleans, inheritance flags and whether two objects store a property
 * alike. Tests on the shared fixture start from handles looked up by name in one form; the others
 * write a module of their own into a temporary directory, so that the attributes read stand beside
 * the expected values. The session's helpers do the plain reads, and the store is called directly
 * where the status or the out value is itself the subject. Where a failing call must clear its out
 * value, that value is filled with a leftover first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FormsFixture.h"
#include "forms/PropertyCodes.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

using K = ObjectKind;

// Something that no call may leave standing in an out value.
ObjectHandle stale() {
  // The address of a static is never null, stays the same for the whole run and belongs to no
  // object that a store made. It therefore serves both as a leftover to be overwritten and as a
  // handle to be refused; it is compared and passed on here, never dereferenced.
  static int marker;
  return reinterpret_cast<ObjectHandle>(&marker);
}

// Members are initialised in the order of their declaration and each lookup uses those above it:
// the session opens the form, the form leads to the block, and the block to the item. Moving one
// above what it needs would pass a handle that is not yet set. GoogleTest makes a new fixture for
// each test, so what one test adds to the form does not reach the next.
struct StoreEveryList : ::testing::Test {
  StoreSession s;
  ModuleHandle form = s.form(formsFixture("every_list.fmb"));
  ObjectHandle block = s.named(K::FormModule, form, prop::Blocks, K::Block, "EMP");
  ObjectHandle item = s.named(K::Block, block, prop::Items, K::Item, "EMPNO");
  ObjectHandle alert = s.named(K::FormModule, form, prop::Alerts, K::Alert, "ASK");
};

// Names are compared as whole vectors, so order, number and duplicates all count. The two program
// units both named PKG, for example, must come back as two entries and not be merged into one.
TEST_F(StoreEveryList, WalkReachesEveryListOfAForm) {
  // Finds owners one level below the form that the fixture keeps no handle for, such as the canvas
  // TABS. The table calls it while it is being built, so these lookups come before the first
  // comparison.
  auto owner = [&](int list, K kind, const char* name) {
    return s.named(K::FormModule, form, list, kind, name);
  };
  struct Case {
    const char* list;
    K ownerKind;
    ObjectHandle owner;
    int code;
    K kind;
    std::vector<std::string> names;
  };
  // One code can stand for a list of several kinds: prop::Triggers is asked of the form, a block,
  // an item and a property class, and must give each its own triggers. One kind can also fill
  // several lists: the five argument lists of the block differ only in their code, so each holds a
  // name of its own and a mix-up between two of them shows.
  const Case cases[] = {
      {"alerts", K::FormModule, form, prop::Alerts, K::Alert, {"ASK", "WARN"}},
      {"attached libraries", K::FormModule, form, prop::AttachedLibraries, K::AttachedLibrary, {"UTILS"}},
      {"blocks", K::FormModule, form, prop::Blocks, K::Block, {"EMP", "DEPT"}},
      {"canvases", K::FormModule, form, prop::Canvases, K::Canvas, {"TABS", "BODY"}},
      {"editors", K::FormModule, form, prop::Editors, K::Editor, {"NOTES"}},
      {"parameters", K::FormModule, form, prop::FormParameters, K::FormParameter, {"P_MODE"}},
      {"LOVs", K::FormModule, form, prop::Lovs, K::Lov, {"EMP_LOV"}},
      {"menus", K::FormModule, form, prop::Menus, K::Menu, {"MAIN_MENU"}},
      {"object groups", K::FormModule, form, prop::ObjectGroups, K::ObjectGroup, {"SHARED"}},
      {"program units", K::FormModule, form, prop::ProgramUnits, K::ProgramUnit, {"PKG", "PKG"}},
      {"property classes", K::FormModule, form, prop::PropertyClasses, K::PropertyClass, {"STD"}},
      {"record groups", K::FormModule, form, prop::RecordGroups, K::RecordGroup, {"EMP_RG"}},
      {"visual attributes",
       K::FormModule,
       form,
       prop::VisualAttributes,
       K::VisualAttribute,
       {"CURRENT", "PLAIN"}},
      {"windows", K::FormModule, form, prop::Windows, K::Window, {"MAIN"}},
      {"form triggers", K::FormModule, form, prop::Triggers, K::Trigger, {"WHEN-NEW-FORM-INSTANCE"}},
      {"items", K::Block, block, prop::Items, K::Item, {"EMPNO", "ENAME"}},
      {"relations", K::Block, block, prop::Relations, K::Relation, {"EMP_DEPT"}},
      {"block triggers", K::Block, block, prop::Triggers, K::Trigger, {"PRE-QUERY"}},
      {"delete arguments", K::Block, block, prop::DeleteArguments, K::DataSourceArgument, {"DEL_ARG"}},
      {"insert arguments", K::Block, block, prop::InsertArguments, K::DataSourceArgument, {"INS_ARG"}},
      {"lock arguments", K::Block, block, prop::LockArguments, K::DataSourceArgument, {"LCK_ARG"}},
      {"query arguments", K::Block, block, prop::QueryArguments, K::DataSourceArgument, {"QRY_ARG"}},
      {"update arguments", K::Block, block, prop::UpdateArguments, K::DataSourceArgument, {"UPD_ARG"}},
      {"delete columns", K::Block, block, prop::DeleteColumns, K::DataSourceColumn, {"DEL_COL"}},
      {"insert columns", K::Block, block, prop::InsertColumns, K::DataSourceColumn, {"INS_COL"}},
      {"lock columns", K::Block, block, prop::LockColumns, K::DataSourceColumn, {"LCK_COL"}},
      {"query columns", K::Block, block, prop::QueryColumns, K::DataSourceColumn, {"EMPNO", "ENAME"}},
      {"update columns", K::Block, block, prop::UpdateColumns, K::DataSourceColumn, {"UPD_COL"}},
      {"item triggers", K::Item, item, prop::Triggers, K::Trigger, {"WHEN-VALIDATE-ITEM"}},
      {"item sub-objects", K::Item, item, prop::ItemSubObjects, K::ItemSubObject, {"Poor", "FIRST"}},
      {"property class triggers",
       K::PropertyClass,
       owner(prop::PropertyClasses, K::PropertyClass, "STD"),
       prop::Triggers,
       K::Trigger,
       {"KEY-NEXT-ITEM"}},
      {"tab pages",
       K::Canvas,
       owner(prop::Canvases, K::Canvas, "TABS"),
       prop::TabPages,
       K::TabPage,
       {"PAGE1", "PAGE2"}},
      {"LOV column maps",
       K::Lov,
       owner(prop::Lovs, K::Lov, "EMP_LOV"),
       prop::LovColumnMaps,
       K::LovColumnMap,
       {"EMPNO"}},
      {"record group columns",
       K::RecordGroup,
       owner(prop::RecordGroups, K::RecordGroup, "EMP_RG"),
       prop::RecordGroupColumns,
       K::RecordGroupColumn,
       {"EMPNO"}},
      {"object group children",
       K::ObjectGroup,
       owner(prop::ObjectGroups, K::ObjectGroup, "SHARED"),
       prop::ObjectGroupChildren,
       K::ObjectGroupChild,
       {"EMP"}},
      {"menu items",
       K::Menu,
       owner(prop::Menus, K::Menu, "MAIN_MENU"),
       prop::MenuItems,
       K::MenuItem,
       {"FILE"}},
  };
  for (const auto& c : cases) EXPECT_EQ(s.names(c.ownerKind, c.owner, c.code, c.kind), c.names) << c.list;
}

// Libraries have object kinds and a list code of their own, so this path is not covered by the
// form walk. The unit is then looked up by name to show that an object reached through the list
// can be read like one of a form.
TEST(StoreWalk, ReachesTheProgramUnitsOfALibrary) {
  StoreSession s;
  ModuleHandle library = s.library(formsFixture("units.pll"));
  EXPECT_EQ(s.names(K::LibraryModule, library, prop::LibraryProgramUnits, K::LibraryProgramUnit),
            (std::vector<std::string>{"LOG_LINE", "TODAY"}));
  ObjectHandle unit =
      s.named(K::LibraryModule, library, prop::LibraryProgramUnits, K::LibraryProgramUnit, "TODAY");
  EXPECT_EQ(s.text(K::LibraryProgramUnit, unit, prop::ProgramUnitText),
            "function TODAY return date is\nbegin\n  return sysdate;\nend;");
  EXPECT_EQ(s.number(K::LibraryProgramUnit, unit, prop::ProgramUnitType), 2);
}

// A null object has two meanings that only the status tells apart. The end of a list and an empty
// list succeed with null, whereas a wrong code, a wrong kind or a bad handle fails with null. A
// walk may stop at null either way, but has to look at the status to know that it saw the whole
// list.
TEST_F(StoreEveryList, WalkEndsOnNullWhereThereIsNoObject) {
  struct Case {
    const char* what;
    K kind;
    ObjectHandle object;
    int code;
    bool failed;
  };
  // WARN is the second and last of the form's two alerts, so nothing follows it, and DEPT is a
  // block without items. Both cases thus ask a valid handle for something that does not exist.
  ObjectHandle lastAlert = s.named(K::FormModule, form, prop::Alerts, K::Alert, "WARN");
  ObjectHandle emptyBlock = s.named(K::FormModule, form, prop::Blocks, K::Block, "DEPT");
  const Case cases[] = {
      {"the end of a list", K::Alert, lastAlert, prop::Next, false},
      {"an empty list", K::Block, emptyBlock, prop::Items, false},
      {"a null object", K::Block, nullptr, prop::Items, true},
      {"a code that is no list of the kind", K::FormModule, form, prop::Items, true},
      {"a code that is no list at all", K::FormModule, form, prop::Title, true},
      {"an object of another kind", K::Block, form, prop::Blocks, true},
      {"a handle the store never gave", K::Block, stale(), prop::Items, true},
  };
  for (const auto& c : cases) {
    // Starting from stale() gives the null check its force: with a null start, a getter that
    // returned without touching the out value would pass as well.
    ObjectHandle value = stale();
    const Status status = s.store.getObjProp(c.kind, s.context, c.object, c.code, value);
    EXPECT_EQ(value, nullptr) << c.what;
    EXPECT_EQ(!status.ok(), c.failed) << c.what;
  }
}

// A missing text is std::nullopt and not an empty string. An attribute written empty and one not
// written give the same answer here, so a caller cannot tell the two apart by the text.
TEST_F(StoreEveryList, ReadGivesTextsDecodedWithTheirLineBreaks) {
  ObjectHandle trigger = s.named(K::Item, item, prop::Triggers, K::Trigger, "WHEN-VALIDATE-ITEM");
  ObjectHandle window = s.named(K::FormModule, form, prop::Windows, K::Window, "MAIN");
  // WARN serves two rows: its message is written but empty, and its title is not written.
  ObjectHandle emptyMessage = s.named(K::FormModule, form, prop::Alerts, K::Alert, "WARN");
  ObjectHandle lov = s.named(K::FormModule, form, prop::Lovs, K::Lov, "EMP_LOV");
  struct Case {
    const char* what;
    K kind;
    ObjectHandle object;
    int code;
    std::optional<std::string> text;
  };
  // The first row passes through two decodings: the XML reader turns &amp;#10; into &#10;, and the
  // store turns that into a line feed. A single decoding would leave the five characters of the
  // reference in the message. The last row asks a number for its text and must get the digits,
  // 900, which the number getter returns as a value in the next test.
  const Case cases[] = {
      {"a line feed written &amp;#10;", K::Alert, alert, prop::AlertMessage, "First line\nSecond line"},
      {"a tab and a carriage return", K::Trigger, trigger, prop::TriggerText, "begin\n\tnull;\r\nend;"},
      {"a value under a namespace prefix", K::Window, window, prop::Title, "Main window"},
      {"an empty value: no value, as Forms has no empty texts", K::Alert, emptyMessage, prop::AlertMessage,
       std::nullopt},
      {"an absent value", K::Alert, emptyMessage, prop::Title, std::nullopt},
      {"a where clause", K::Block, block, prop::WhereClause, "deptno = 10"},
      {"a column name", K::Item, item, prop::ColumnName, "EMPNO"},
      {"a record group of a LOV", K::Lov, lov, prop::RecordGroupName, "EMP_RG"},
      {"a number property read as text", K::Item, item, 155, "900"},
  };
  for (const auto& c : cases) EXPECT_EQ(s.text(c.kind, c.object, c.code), c.text) << c.what;
}

TEST_F(StoreEveryList, ReadGivesBooleansNumbersAndEnumerationWords) {
  // Both units are named PKG, so a name does not tell them apart and they are taken by position.
  // The size is asserted first because unit[0] and unit[1] would reach past the end of a shorter
  // list.
  auto unit = s.list(K::FormModule, form, prop::ProgramUnits, K::ProgramUnit);
  ASSERT_EQ(unit.size(), 2u);
  ObjectHandle current = s.named(K::FormModule, form, prop::VisualAttributes, K::VisualAttribute, "CURRENT");
  ObjectHandle plain = s.named(K::FormModule, form, prop::VisualAttributes, K::VisualAttribute, "PLAIN");
  ObjectHandle tabs = s.named(K::FormModule, form, prop::Canvases, K::Canvas, "TABS");
  ObjectHandle body = s.named(K::FormModule, form, prop::Canvases, K::Canvas, "BODY");
  ObjectHandle ename = s.named(K::Block, block, prop::Items, K::Item, "ENAME");
  constexpr int kWhiteOnBlack = 528;
  constexpr int kFontSize = 155;

  EXPECT_EQ(s.boolean(K::VisualAttribute, current, kWhiteOnBlack), 1);
  EXPECT_EQ(s.boolean(K::VisualAttribute, plain, kWhiteOnBlack), 0);
  EXPECT_EQ(s.boolean(K::Item, item, kWhiteOnBlack), 0) << "absent: the default";
  EXPECT_EQ(s.number(K::Item, item, kFontSize), 900);
  // A negative number must keep its sign, while an absent one, as on the block below, reads as 0
  // with no sign of having been absent.
  EXPECT_EQ(s.number(K::Item, ename, kFontSize), -12);
  EXPECT_EQ(s.number(K::Block, block, kFontSize), 0) << "absent: the default";
  // An enumeration may be written as a word or as a number, and both getters accept either. The
  // first unit writes Package Spec and reads as 3; the second writes 4 and reads as the text
  // Package Body further down.
  EXPECT_EQ(s.number(K::ProgramUnit, unit[0], prop::ProgramUnitType), 3) << "the word Package Spec";
  EXPECT_EQ(s.number(K::ProgramUnit, unit[1], prop::ProgramUnitType), 4) << "the number 4";
  EXPECT_EQ(s.number(K::Canvas, tabs, prop::CanvasType), prop::kTabCanvas);
  EXPECT_EQ(s.number(K::Canvas, body, prop::CanvasType), 0) << "absent: Content";
  EXPECT_EQ(s.text(K::ProgramUnit, unit[0], prop::ProgramUnitType), "Package Spec");
  EXPECT_EQ(s.text(K::ProgramUnit, unit[1], prop::ProgramUnitType), "Package Body") << "the number 4";

  // The title is written, but is no number. The read must fail rather than succeed with 0, which a
  // caller would take for the default of an absent value.
  std::int32_t value = -1;
  EXPECT_FALSE(s.store.getNumProp(K::Alert, s.context, alert, prop::Title, value).ok())
      << "Question is no number";
}

// The type is held in the low byte of the result, hence the mask with 0xFF before each comparison.
// Comparing the whole value would make these checks depend on the higher bits too.
TEST_F(StoreEveryList, ReadAnswersTypesAndDisplayNamesFromTheRegistry) {
  EXPECT_EQ(s.store.propertyType(s.context, prop::ProgramUnitType) & 0xFF, PropertyType::Number);
  EXPECT_EQ(s.store.propertyType(s.context, 528) & 0xFF, PropertyType::Boolean);
  EXPECT_EQ(s.store.propertyType(s.context, prop::AlertMessage) & 0xFF, PropertyType::Text);
  // propertyType returns its answer directly and has no status to fail with, so an unknown code
  // must show in the value: the low byte has to lie outside the range from Boolean to Text. Which
  // value it takes is left open.
  int unknown = s.store.propertyType(s.context, 99999) & 0xFF;
  EXPECT_TRUE(unknown < PropertyType::Boolean || unknown > PropertyType::Text);

  const char* name = nullptr;
  EXPECT_TRUE(s.store.propertyName(s.context, prop::Comments, name).ok());
  EXPECT_STREQ(name, "Comments");
  // name still points to the text of the call before, so the null checked next proves that the
  // failed call cleared it.
  EXPECT_FALSE(s.store.propertyName(s.context, 99999, name).ok());
  EXPECT_EQ(name, nullptr);
}

// A handle just read in its own store, whose block this thread then knows, is still another
// store's to this one, and the other way round, turn after turn.
TEST_F(StoreEveryList, ReadRefusesAHandleOfAnotherStoreJustRead) {
  // Both stores load the same file and both handles stand for the alert ASK, so the content gives
  // no hint of whose handle it is. Only ownership can decide the refusals below.
  StoreSession other;
  ModuleHandle otherForm = other.form(formsFixture("every_list.fmb"));
  ObjectHandle otherAlert = other.named(K::FormModule, otherForm, prop::Alerts, K::Alert, "ASK");
  // The order of the four reads is the point: each store is handed the foreign handle directly
  // after the owner has read it with success, when a remembered block would mislead it most. The
  // second turn repeats this after both stores have already read and refused on this thread.
  for (int turn = 0; turn < 2; ++turn) {
    const char* value = nullptr;
    ASSERT_TRUE(other.store.getTextProp(K::Alert, other.context, otherAlert, prop::Name, value).ok());
    EXPECT_FALSE(s.store.getTextProp(K::Alert, s.context, otherAlert, prop::Name, value).ok());
    ASSERT_TRUE(s.store.getTextProp(K::Alert, s.context, alert, prop::Name, value).ok());
    EXPECT_FALSE(other.store.getTextProp(K::Alert, other.context, alert, prop::Name, value).ok());
  }
}

TEST_F(StoreEveryList, ReadRefusesUnknownCodesStaleHandlesAndAnotherKind) {
  const char* value = "stale";
  EXPECT_FALSE(s.store.getTextProp(K::Alert, s.context, alert, 99999, value).ok());
  EXPECT_EQ(value, nullptr);
  // The call before has set value to null, so it is filled again before each attempt. Otherwise
  // the later null checks would hold even if the getter left the value alone.
  value = "stale";
  EXPECT_FALSE(s.store.getTextProp(K::Block, s.context, alert, prop::Name, value).ok());
  EXPECT_EQ(value, nullptr);
  value = "stale";
  EXPECT_FALSE(s.store.getTextProp(K::Alert, s.context, stale(), prop::Name, value).ok());
  EXPECT_EQ(value, nullptr);
  // A failed number read sets the out value to 0, which is also a valid number and the default of
  // an absent one. The status alone tells them apart.
  std::int32_t number = -1;
  EXPECT_FALSE(s.store.getNumProp(K::Alert, s.context, nullptr, prop::CanvasType, number).ok());
  EXPECT_EQ(number, 0);
}

// A context's modules may be freed at once or kept until the process ends, and a caller must see
// no difference. In the second case their memory may still be there, so a refusal cannot rest on
// its being gone.
TEST(StoreRead, HandlesOfADestroyedContextAreRefusedWhetherItsModulesGoAtOnceOrWithTheProcess) {
  for (const bool leftToProcessEnd : {false, true}) {
    SCOPED_TRACE(leftToProcessEnd ? "left to the process end" : "taken apart at once");
    ModuleStoreOptions options;
    options.lastContextsLeftToProcessEnd = leftToProcessEnd;
    StoreSession s(options);
    // The form goes into a second context so that the session's own context outlives it and can
    // make the calls that must be refused.
    ContextHandle other = nullptr;
    ASSERT_TRUE(s.store.createContext(other, ContextAttributes{}).ok());
    ModuleHandle form = nullptr;
    ASSERT_TRUE(s.store.loadForm(other, form, formsFixture("every_list.fmb")).ok());
    ObjectHandle alerts = nullptr;
    ASSERT_TRUE(s.store.getObjProp(K::FormModule, other, form, prop::Alerts, alerts).ok());
    const char* value = nullptr;
    // Reads a handle of the second context through the session's own context and succeeds.
    // Contexts of one store accept each other's handles, so the refusals below come from the
    // destruction and not from mixing contexts.
    ASSERT_TRUE(s.store.getTextProp(K::Alert, s.context, alerts, prop::Name, value).ok());

    ASSERT_TRUE(s.store.destroyContext(other).ok());
    EXPECT_FALSE(s.store.destroyContext(other).ok()) << "destroyed once";
    // The first pass runs straight after the destruction, and its end makes and destroys one more
    // context. The second pass then shows that a new context, which could take over what the old
    // one used, does not make the old handles valid again.
    for (const char* moment : {"once destroyed", "once another context was made"}) {
      SCOPED_TRACE(moment);
      value = "stale";
      EXPECT_FALSE(s.store.getTextProp(K::Alert, s.context, alerts, prop::Name, value).ok());
      EXPECT_EQ(value, nullptr);
      ObjectHandle next = stale();
      EXPECT_FALSE(s.store.getObjProp(K::FormModule, s.context, form, prop::Alerts, next).ok());
      // The handle is compared with itself, where a mere comparison of pointers would say alike. A
      // refused handle must give false even so.
      EXPECT_FALSE(s.store.storedAlike(K::Alert, s.context, alerts, s.context, alerts));
      std::vector<bool> alike;
      const int names[] = {prop::Name};
      s.store.propertiesStoredAlike(K::Alert, s.context, alerts, s.context, alerts, names, alike);
      // The answer keeps one entry for each code asked, here a single false, even though the
      // handle is refused. A caller may thus index the result by the position of its codes.
      EXPECT_EQ(alike, std::vector<bool>{false});
      ContextHandle again = nullptr;
      s.store.createContext(again, ContextAttributes{}).ignore();
      s.store.destroyContext(again).ignore();
    }
  }
}

// Inheritance of a property and subclassing of an object are separate answers. The second unit's
// text counts as inherited because of the prefix it is written under, while the unit itself has no
// parent and its text reads as usual.
TEST_F(StoreEveryList, ReadTellsInheritedValues) {
  auto unit = s.list(K::FormModule, form, prop::ProgramUnits, K::ProgramUnit);
  ASSERT_EQ(unit.size(), 2u);
  EXPECT_FALSE(s.store.isPropInherited(K::ProgramUnit, s.context, unit[0], prop::ProgramUnitText));
  EXPECT_TRUE(s.store.isPropInherited(K::ProgramUnit, s.context, unit[1], prop::ProgramUnitText))
      << "a prefix ending in _inherited";
  EXPECT_EQ(s.text(K::ProgramUnit, unit[1], prop::ProgramUnitText), "package body PKG is\nend;");
  EXPECT_FALSE(s.store.isSubclassed(K::ProgramUnit, s.context, unit[1]));
}

TEST_F(StoreEveryList, ReadTextsStayValidWhileTheirObjectLives) {
  const char* message = nullptr;
  s.store.getTextProp(K::Alert, s.context, alert, prop::AlertMessage, message).ignore();
  const char* again = nullptr;
  s.store.getTextProp(K::Alert, s.context, alert, prop::AlertMessage, again).ignore();
  // Compares the pointers and not the characters, so it fails if the second read decodes the text
  // into another buffer.
  EXPECT_EQ(again, message) << "the same text is handed out once";

  ContextHandle other = nullptr;
  s.store.createContext(other, ContextAttributes{}).ignore();
  ModuleHandle parentForm = nullptr;
  s.store.loadForm(other, parentForm, formsFixture("every_list.fmb")).ignore();
  ObjectHandle parent = nullptr, created = nullptr, copy = nullptr;
  s.store.getObjProp(K::FormModule, other, parentForm, prop::Alerts, parent).ignore();
  // Adds fifty alerts, A0 to A49, and then a copy, to make the module's storage grow while message
  // is held. Storage that moved its texts when growing would leave the pointer dangling. The
  // statuses are ignored since only the old pointer is judged here.
  for (int i = 0; i < 50; ++i)
    s.store.createObject(K::Alert, s.context, form, created, "A" + std::to_string(i)).ignore();
  s.store.copyObject(K::Alert, s.context, form, alert, copy, "COPY").ignore();
  // ASK must get its parent from the other context before that context is destroyed. Only in this
  // order does the final comparison cover an object that lost its parent's module after its text
  // was handed out.
  s.store.subclassObject(K::Alert, s.context, alert, parent).ignore();
  s.store.destroyContext(other).ignore();
  EXPECT_STREQ(message, "First line\nSecond line");
}

TEST(StoreRead, SubclassedObjectsInheritWhatTheyDoNotSet) {
  TempDir dir;
  // The parent file is empty, and it is enough that it exists. The form names it as standards, so
  // finding STANDARDS.OLB takes a match that ignores case and supplies the extension. As it holds
  // nothing, the answers below rest on what the trigger itself writes.
  writeFile(dir.path() / "STANDARDS.OLB", "");
  writeFile(
      dir.path() / "sub.fmb",
      "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"SUB\">"
      "<Trigger Name=\"KEY-EXIT\" TriggerText=\"exit_form;\" ParentModule=\"STANDARDS\" "
      "ParentModuleType=\"25\" ParentType=\"490\" ParentName=\"KEY-EXIT\" ParentFilename=\"standards\"/>"
      "<Trigger Name=\"KEY-HELP\"/></FormModule></Module>");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("sub.fmb"));
  // The list keeps the order of the file: triggers[0] is KEY-EXIT, which has a parent, and
  // triggers[1] is KEY-HELP, which has none.
  auto triggers = s.list(K::FormModule, form, prop::Triggers, K::Trigger);
  ASSERT_EQ(triggers.size(), 2u);
  EXPECT_TRUE(s.store.isSubclassed(K::Trigger, s.context, triggers[0]));
  EXPECT_FALSE(s.store.isSubclassed(K::Trigger, s.context, triggers[1]));
  EXPECT_FALSE(s.store.isPropInherited(K::Trigger, s.context, triggers[0], prop::TriggerText))
      << "set on the object itself";
  EXPECT_TRUE(s.store.isPropInherited(K::Trigger, s.context, triggers[0], prop::Comments))
      << "not written: it comes from the parent";
  // KEY-HELP does not write its text either, yet this is not inheritance: without a parent, an
  // absent property falls back on a default.
  EXPECT_FALSE(s.store.isPropInherited(K::Trigger, s.context, triggers[1], prop::TriggerText));
}

// A tab or line break written out in a value is a blank to every XML reader, and so to the
// getters and the element view; one written as a reference of either escaping is kept.
TEST(StoreRead, BlanksWrittenOutInAValueReadAsXmlReadsThem) {
  TempDir dir;
  // The C++ escapes put real line feeds, carriage returns and a tab into the title, while the
  // references in the message reach the file as they are spelled. The two attributes thus carry
  // the same kinds of character in the two ways that must read differently.
  writeFile(dir.path() / "blanks.fmb",
            "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">"
            "<Alert Name=\"ASK\" Title=\"one\ntwo\r\nthree\rfour\tfive\" "
            "AlertMessage=\"a&#10;b&amp;#10;c&#x9;d&#13;\"/></FormModule></Module>");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("blanks.fmb"));
  ObjectHandle alert = s.named(K::FormModule, form, prop::Alerts, K::Alert, "ASK");
  // XML joins a carriage return and line feed into one line end before it makes blanks, so there
  // is one blank between two and three, not two. The lone carriage return and the tab become a
  // blank each.
  EXPECT_EQ(s.text(K::Alert, alert, prop::Title), "one two three four five");
  // Decimal and hexadecimal references are both kept, as is the doubly escaped one between b and
  // c. The carriage return at the very end must survive too and not be trimmed.
  EXPECT_EQ(s.text(K::Alert, alert, prop::AlertMessage), "a\nb\nc\td\r");

  // The element view is a second way to the same values and must decode them alike. It lists
  // attributes as written, so index 0 is the name, 1 the title and 2 the message; the size is
  // asserted before they are used.
  const auto inspected = s.store.inspectModule(s.context, form, K::FormModule);
  ASSERT_TRUE(inspected && inspected->children.size() == 1);
  const auto& attributes = inspected->children[0].attributes;
  ASSERT_EQ(attributes.size(), 3u);
  EXPECT_EQ(attributes[1].value(), "one two three four five");
  EXPECT_EQ(attributes[2].value(), "a\nb\nc\td\r");
}

// Elements of one kind write their attributes in one order, each leaving some out; some write
// them in another order, or among more names than the store knows: each reads its own values.
TEST(StoreRead, EachElementOfAKindReadsItsOwnAttributesWhateverItLeavesOutOrReorders) {
  TempDir dir;
  std::string unknown;
  // Seventy names, X0 to X69, stand between the name of A4 and its title, so the title is found
  // only if unknown attributes are passed over without losing count.
  for (int i = 0; i < 70; ++i) unknown += " X" + std::to_string(i) + "=\"u\"";
  // A1 sets an order, A2 leaves out the title, A3 puts the comment before the title and A4 adds
  // the unknown names. A5 then returns to the order of A1, so anything remembered from the
  // elements between must not shift its values.
  writeFile(dir.path() / "order.fmb",
            "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">"
            "<Alert Name=\"A1\" Title=\"t1\" AlertMessage=\"m1\" Comment=\"c1\"/>"
            "<Alert Name=\"A2\" AlertMessage=\"m2\" Comment=\"c2\"/>"
            "<Alert Name=\"A3\" Comment=\"c3\" Title=\"t3\"/>"
            "<Alert Name=\"A4\"" +
                unknown +
                " Title=\"t4\" AlertMessage=\"m4\"/>"
                "<Alert Name=\"A5\" Title=\"t5\" AlertMessage=\"m5\" Comment=\"c5\"/>"
                "<Alert Name=\"A6\"/></FormModule></Module>");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("order.fmb"));
  auto text = [&](const char* alert, int code) {
    return s.text(K::Alert, s.named(K::FormModule, form, prop::Alerts, K::Alert, alert), code);
  };
  // A6 writes nothing but its name, so it shows what an absent property reads as. Comparing with
  // it keeps this test free of knowledge about the defaults of alerts.
  const auto absent = [&](int code) { return text("A6", code); };
  struct Case {
    const char* alert;
    std::optional<std::string> title, message, comment;  // none: not written
  };
  const Case cases[] = {
      {"A1", "t1", "m1", "c1"},         {"A2", std::nullopt, "m2", "c2"}, {"A3", "t3", std::nullopt, "c3"},
      {"A4", "t4", "m4", std::nullopt}, {"A5", "t5", "m5", "c5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert);
    EXPECT_EQ(text(c.alert, prop::Title), c.title ? c.title : absent(prop::Title));
    EXPECT_EQ(text(c.alert, prop::AlertMessage), c.message ? c.message : absent(prop::AlertMessage));
    EXPECT_EQ(text(c.alert, prop::Comments), c.comment ? c.comment : absent(prop::Comments));
  }
}

// An absent value can come from three places: the default for the object's kind, another property
// of the same object, or the registry's general default. A subclassed object does not get the
// kind's default, since its parent might hold something else.
TEST(StoreRead, AnAbsentPropertyReadsFormsDefaultForItsKindUnlessTheObjectIsSubclassed) {
  TempDir dir;
  writeFile(dir.path() / "STANDARDS.OLB", "");
  writeFile(
      dir.path() / "defaults.fmb",
      "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><Alert Name=\"ASK\"/>"
      "<Block Name=\"EMP\" QueryDataSourceName=\"EMP\"><Item Name=\"EMPNO\"/></Block>"
      "<Block Name=\"EMP_VIEW\" QueryDataSourceName=\"EMP\" DMLDataName=\"EMP_V\"/><Block Name=\"CONTROL\"/>"
      "<Window Name=\"MAIN\"/><Window Name=\"STD\" ParentModule=\"STANDARDS\" ParentModuleType=\"25\" "
      "ParentType=\"530\" ParentName=\"STD\" ParentFilename=\"standards\"/></FormModule></Module>");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("defaults.fmb"));
  auto block = [&](const char* name) { return s.named(K::FormModule, form, prop::Blocks, K::Block, name); };
  auto window = [&](const char* name) {
    return s.named(K::FormModule, form, prop::Windows, K::Window, name);
  };
  ObjectHandle item = s.named(K::Block, block("EMP"), prop::Items, K::Item, "EMPNO");
  ObjectHandle alert = s.named(K::FormModule, form, prop::Alerts, K::Alert, "ASK");
  constexpr int kDeferRequiredEnforcement = 86, kDmlDataName = 105, kFontWeight = 158, kItemType = 230,
                kWindowStyle = 531, kVisualAttributeGroup = 506;
  struct Case {
    const char* what;
    K kind;
    ObjectHandle object;
    int code;
    std::optional<std::string> text;
    std::optional<std::int32_t> number;  // not read when absent
  };
  // Block EMP writes no DML target and reads its query data source, EMP; EMP_VIEW writes EMP_V and
  // keeps it; CONTROL has neither and reads no value. Where a default has both forms they must
  // agree, as Text Item with 8 and Medium with 4.
  const Case cases[] = {
      {"an item's type", K::Item, item, kItemType, "Text Item", 8},
      {"where the registry knows no default", K::Item, item, kVisualAttributeGroup, "DEFAULT", std::nullopt},
      {"where the registry's default is another", K::FormModule, form, kDeferRequiredEnforcement, "1", 1},
      {"a window's style", K::Window, window("MAIN"), kWindowStyle, "Document", 0},
      {"a window's font weight", K::Window, window("MAIN"), kFontWeight, "Medium", 4},
      {"a DML target: the query data source", K::Block, block("EMP"), kDmlDataName, "EMP", std::nullopt},
      {"a DML target of its own", K::Block, block("EMP_VIEW"), kDmlDataName, "EMP_V", std::nullopt},
      {"a DML target without a data source", K::Block, block("CONTROL"), kDmlDataName, std::nullopt,
       std::nullopt},
      {"subclassed: what the parent holds is not read", K::Window, window("STD"), kVisualAttributeGroup,
       std::nullopt, std::nullopt},
      {"subclassed: the registry's default", K::Window, window("STD"), kWindowStyle, "Document", 0},
      {"a kind whose defaults are not known: the registry's", K::Alert, alert, kFontWeight, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    // A missing text in the table is itself the expected answer and is compared, whereas a missing
    // number only means that the number is not checked.
    EXPECT_EQ(s.text(c.kind, c.object, c.code), c.text) << c.what;
    if (c.number) {
      EXPECT_EQ(s.number(c.kind, c.object, c.code), *c.number) << c.what;
    }
  }

  // A property told stored alike on two objects, and so not read, must read the same on both.
  constexpr int kQueryDataSourceName = 383;
  struct Pair {
    const char* what;
    K kind;
    ObjectHandle a;
    ObjectHandle b;
    int code;
    bool alike;
  };
  // Two objects that both leave a property out are not alike on that ground alone. EMP and CONTROL
  // both omit the DML target, but it falls back on a query data source that only EMP has, so they
  // would read EMP and nothing. MAIN and STD both omit the visual attribute group, but only STD
  // has a parent to take it from.
  const Pair pairs[] = {
      {"both write the same", K::Block, block("EMP"), block("EMP_VIEW"), kQueryDataSourceName, true},
      {"one writes it", K::Block, block("EMP"), block("EMP_VIEW"), kDmlDataName, false},
      {"neither writes it, but the property it defaults to differs", K::Block, block("EMP"), block("CONTROL"),
       kDmlDataName, false},
      {"neither writes it, one is subclassed", K::Window, window("MAIN"), window("STD"),
       kVisualAttributeGroup, false},
      {"neither writes it nor is subclassed", K::Window, window("MAIN"), window("MAIN"), kFontWeight, true},
      {"neither writes it, both subclassed", K::Window, window("STD"), window("STD"), kVisualAttributeGroup,
       true},
      {"another kind's handle", K::Window, block("EMP"), block("EMP"), kQueryDataSourceName, false},
  };
  for (const auto& p : pairs) {
    std::vector<bool> alike;
    const int codes[] = {p.code};
    s.store.propertiesStoredAlike(p.kind, s.context, p.a, s.context, p.b, codes, alike);
    ASSERT_EQ(alike.size(), 1u) << p.what;
    EXPECT_EQ(alike[0], p.alike) << p.what;
    // The promise runs one way. True obliges both objects to read the same, since a caller then
    // skips the reads; false only means that the caller has to read both.
    if (p.alike) {
      EXPECT_EQ(s.text(p.kind, p.a, p.code), s.text(p.kind, p.b, p.code)) << p.what;
    }
  }

  // Every property asked at once, in any order and kind after kind, as each asked alone.
  std::vector<int> codes{-1};
  for (const PropertyInfo& info : allProperties()) codes.push_back(info.code);
  // Reversing moves -1 from the front to the end and turns round the neighbours of every code. An
  // answer that leans on the order of the codes, or on the code asked just before, then differs
  // from the one given alone.
  std::vector<int> reversed(codes.rbegin(), codes.rend());
  // The pairs pass from blocks to windows within one store, so anything kept from the kind asked
  // before would show as a difference.
  for (const auto& p : pairs)
    for (const auto* asked : {&codes, &reversed}) {
      std::vector<bool> together;
      s.store.propertiesStoredAlike(p.kind, s.context, p.a, s.context, p.b, *asked, together);
      // Answers are matched to codes by position, so the count must be right before the loop
      // indexes both vectors.
      ASSERT_EQ(together.size(), asked->size()) << p.what;
      for (std::size_t i = 0; i < asked->size(); ++i) {
        std::vector<bool> alone;
        const int one[] = {(*asked)[i]};
        s.store.propertiesStoredAlike(p.kind, s.context, p.a, s.context, p.b, one, alone);
        EXPECT_EQ(together[i], alone[0]) << p.what << ", property " << one[0];
      }
    }
}

}  // namespace
}  // namespace torvane::testing
