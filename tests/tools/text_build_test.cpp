/*
 * Feeds text straight to BuildObjects and checks the exact bytes it writes or the exact error it
 * reports. Build turns a failure into a marker string and hands the message back through its
 * parameter, so one call shows both outcomes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "stagetool/build.h"

namespace {

std::string Build(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::ostringstream out;
  return BuildObjects(in, out, error) ? out.str() : "<failed>";
}

TEST(BuildObjects, BracketsOnlyTheOutermostReferences) {
  std::string error;
  const std::string bytes = Build(
      "# comment\n"
      "object List {\n"
      "  count: int32 1\n"
      "  member Inner {\n"
      "    ref @0\n"
      "  }\n"
      "}\n"
      "ref @1\n"
      "bytes 0102\n",
      error);
  EXPECT_EQ(error, "");
  // Sixteen bytes for the bracketed List, seven for the bracketed reference and two loose ones
  // make 25. The length is given because the literal holds NULs. The reference inside List has no
  // brackets.
  EXPECT_EQ(bytes, std::string("[List\0\x01\0\0\0\0\0\0\0\0][\0\x01\0\0\0]\x01\x02", 25));
}

TEST(BuildObjects, FieldNamesMayNameAPartOfAMember) {
  std::string error;
  const std::string bytes = Build("velocity.x: int32 1\nvelocity_y: int32 2\n", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(bytes, std::string("\x01\0\0\0\x02\0\0\0", 8));
}

TEST(BuildObjects, MalformedTextNamesItsLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"int32 1\nint32 x\n", "2: bad int32 value 'x'"},
      {"int32 2147483648\n", "1: bad int32 value '2147483648'"},
      {"uint32 -1\n", "1: bad uint32 value '-1'"},
      {"\n\nobject List\n", "3: an object line ends with '{'"},
      {"object List @2 {\n}\n", "1: object index @2 should be @1"},
      {"ref @1\n", "1: reference @1 to an object not yet written (last is @0)"},
      {"}\n", "1: '}' without an open object or member"},
      {"object List {\n  member ObjString {\n}\n", "1: object is never closed"},
      {"float32 one\n", "1: bad float32 value 'one'"},
      {"chars \"open\n", "1: bad chars value '\"open'"},
      {"bytes 0g\n", "1: bad bytes value '0g'"},
      {"integer 1\n", "1: unknown item 'integer'"},
      {"object " + std::string(128, 'A') + " {\n}\n", "1: class name longer than 127 bytes"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Build(c.text, error), "<failed>") << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
