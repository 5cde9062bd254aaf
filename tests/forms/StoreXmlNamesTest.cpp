#include "forms/store/xml/XmlNames.h"

#include <gtest/gtest.h>

#include <string>

namespace torvane::store {
namespace {

// Names of every length up to past the longest compared in place, equal and differing in one
// byte at each place: at the start, in the middle that neither word covers, and at the end.
TEST(StoreXmlNames, TellsNamesOfEveryLengthTheSameOrNot) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string name = letters.substr(0, size);
    EXPECT_TRUE(sameName(name, std::string(name))) << name;
    EXPECT_FALSE(sameName(name, name + "x")) << name;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = name;
      other[at] = '_';
      EXPECT_FALSE(sameName(name, other)) << name << " at " << at;
    }
  }
}

TEST(StoreXmlNames, SplitsANameAtItsFirstColon) {
  const QualifiedName plain("Name");
  EXPECT_EQ(plain.whole, "Name");
  EXPECT_EQ(plain.prefix, "");
  EXPECT_EQ(plain.local, "Name");
  const QualifiedName prefixed("F_inherited:Title:x");
  EXPECT_EQ(prefixed.whole, "F_inherited:Title:x");
  EXPECT_EQ(prefixed.prefix, "F_inherited");
  EXPECT_EQ(prefixed.local, "Title:x");
  EXPECT_TRUE(QualifiedName("xmlns").declaresNamespace());
  EXPECT_TRUE(QualifiedName("xmlns:f").declaresNamespace());
  EXPECT_FALSE(QualifiedName("xmlnsx:f").declaresNamespace());
}

}  // namespace
}  // namespace torvane::store
