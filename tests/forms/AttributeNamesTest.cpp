#include "forms/store/xml/AttributeNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "forms/catalogue/PropertyRegistry.h"

namespace torvane::store {
namespace {

// The table is made when the program is compiled: each name the registry or the store knows
// has one number of its own, and every other name, however near a known one, has none.
TEST(AttributeNames, EveryKnownNameHasANumberOfItsOwn) {
  std::map<AttributeName, std::string_view> nameOfNumber;
  const auto expectOwnNumber = [&](std::string_view name) {
    const AttributeName number = attributeNameOf(name);
    ASSERT_NE(number, kOtherName) << name;
    const auto [entry, added] = nameOfNumber.emplace(number, name);
    EXPECT_EQ(entry->second, name) << "one number for two names";
  };
  for (const auto& info : allProperties()) {
    expectOwnNumber(info.attribute);
    EXPECT_EQ(attributeNameOf(info, ObjectKind::Item), attributeNameOf(attributeName(info, ObjectKind::Item)))
        << info.attribute;
    for (const auto& override : info.overrides) {
      expectOwnNumber(override.attribute);
      EXPECT_EQ(attributeNameOf(info, override.kind), attributeNameOf(override.attribute));
    }
  }
  for (const char* name :
       {"ParentModule", "ParentModuleType", "ParentType", "ParentName", "ParentFilename", "ParentFilepath"})
    expectOwnNumber(name);

  const std::string_view others[] = {"", "Widt", "Width ", "width", "WidthX", "xmlns", {"Width\0", 6}};
  for (const auto other : others) EXPECT_EQ(attributeNameOf(other), kOtherName) << other;
}

// A property that the registry does not hold is found by its attribute's name.
TEST(AttributeNames, AnEntryBesideTheRegistryIsFoundByName) {
  const PropertyInfo* width = findProperty(529);
  ASSERT_NE(width, nullptr);
  const PropertyInfo copy = *width;
  EXPECT_EQ(attributeNameOf(copy, ObjectKind::Canvas), attributeNameOf("Width"));
  PropertyInfo unknown = copy;
  unknown.attribute = "NoSuchAttribute";
  EXPECT_EQ(attributeNameOf(unknown, ObjectKind::Canvas), kOtherName);
}

}  // namespace
}  // namespace torvane::store
