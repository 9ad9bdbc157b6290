/*
 * Checks the text spelling of single values in both directions. Floats travel as bit patterns,
 * which Bits32 and Bits64 copy out of ordinary numbers, while the quoting, hex and integer tests
 * also list input the parsers must refuse.
 */
#include "stagetool/text_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

uint32_t Bits32(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

uint64_t Bits64(double d) {
  uint64_t b;
  std::memcpy(&b, &d, 8);
  return b;
}

TEST(TextForm, FloatsReadBackToTheSameBits) {
  const uint32_t floats[] = {Bits32(0.1f),
                             Bits32(-0.0f),
                             Bits32(1e-45f),
                             Bits32(3.4028235e38f),
                             Bits32(std::numeric_limits<float>::infinity()),
                             0x7FC00001u,
                             0xFFC00000u};
  // Bits are compared, not numbers: -0 equals 0 and a NaN does not equal itself, so a float
  // comparison would miss a lost sign and reject a kept NaN.
  for (uint32_t bits : floats) {
    std::string text = text_form::Float32(bits);
    EXPECT_EQ(text_form::ParseFloat32(text), bits) << text;
  }
  const uint64_t doubles[] = {Bits64(0.1), Bits64(-0.0), Bits64(5e-324), Bits64(1.0 / 3.0), 0x7FF8000000000123ull};
  for (uint64_t bits : doubles) {
    std::string text = text_form::Float64(bits);
    EXPECT_EQ(text_form::ParseFloat64(text), bits) << text;
  }
  EXPECT_EQ(text_form::Float32(Bits32(1.5f)), "1.5");
  EXPECT_EQ(text_form::Float32(0x7FC00001u), "bits:0x7FC00001");
}

TEST(TextForm, QuotedTextKeepsEveryByte) {
  const uint8_t bytes[] = {'a', '"', '\\', 0, 0x7F, 0xFF, '\n', 'z'};
  std::string text = text_form::Quote(bytes, sizeof bytes);
  EXPECT_EQ(text, "\"a\\\"\\\\\\x00\\x7f\\xff\\x0az\"");
  auto back = text_form::ParseQuoted(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, std::vector<uint8_t>(std::begin(bytes), std::end(bytes)));
  // In turn: no quotes, an unknown escape, one hex digit instead of two, a bare quote inside, and
  // a closing quote that is itself escaped.
  for (const char* bad : {"abc", "\"a\\q\"", "\"\\x4\"", "\"a\"b\"", "\"\\\""}) {
    EXPECT_FALSE(text_form::ParseQuoted(bad)) << bad;
  }
}

TEST(TextForm, HexAndIntegersAreStrict) {
  const uint8_t bytes[] = {0x00, 0xAB, 0x5D};
  EXPECT_EQ(text_form::Hex(bytes, 3), "00ab5d");
  EXPECT_EQ(text_form::ParseHex("00 ab 5D"), std::vector<uint8_t>(std::begin(bytes), std::end(bytes)));
  EXPECT_FALSE(text_form::ParseHex("abc"));
  EXPECT_FALSE(text_form::ParseHex("zz"));
  EXPECT_EQ(text_form::ParseInteger("-2147483648", INT32_MIN, INT32_MAX), INT32_MIN);
  EXPECT_EQ(text_form::ParseInteger("0x10", 0, 100), 16);
  // The first is one above INT32_MAX; the last does not fit 64 bits either, so overflow while the
  // digits are read must be refused too.
  for (const char* bad : {"2147483648", "", "-", "1e3", "0x", "99999999999999999999999"}) {
    EXPECT_FALSE(text_form::ParseInteger(bad, INT32_MIN, INT32_MAX)) << bad;
  }
}

}  // namespace
