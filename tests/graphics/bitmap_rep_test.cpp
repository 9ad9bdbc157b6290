/*
 * Checks the stored form of bitmap stores, bitmap handles and fonts. Test bytes are built by hand
 * or with the pictures helpers, read through ReadOne, and then compared field by field or written
 * again with WriteOne. Malformed input is expected to end the program with a report, so those
 * cases run as death tests. Stores are counted: one read on its own starts at 0 and is deleted
 * directly, one inside a handle is released by it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "foundation/object_stream.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "pictures.h"

namespace {

using pictures::Pixels;

// The caller owns the result. The stream and its reader are gone on return, so the object must not
// depend on them.
Object* ReadOne(const std::string& bytes) {
  std::istringstream stream(bytes);
  ObjectStreamInput in(stream);
  return in.ReadObject();
}

std::string WriteOne(const Object& object) {
  std::ostringstream stream;
  ObjectStreamOutput out(stream);
  out.WriteObject(&object);
  return stream.str();
}

// Column i's table entry, after the 8 header bytes: entry 2 is read from offset 16. Copying with
// memcpy avoids an unaligned read.
uint32_t Entry(const uint8_t* block, int i) {
  uint32_t e;
  std::memcpy(&e, block + 8 + 4 * i, 4);
  return e;
}

TEST(BitmapRep, StoredColumnTableBecomesOffsetsFromTheTableEnd) {
  const Pixels px = {1, 2, 3, 0, 0, 0, 4, 0, 5, 0, 6, 0};  // 3 columns of 4
  const std::vector<uint8_t> block = pictures::SpriteBlock(3, 4, px, 1000);
  // The stored entries count from a base of 1000. Reading subtracts that base from each, so column
  // 0 ends up at 0.
  ASSERT_EQ(Entry(block.data(), 0), 1000u);
  Object* read = ReadOne(pictures::StoreStream("Sprite", block));
  auto* sprite = dynamic_cast<Sprite*>(read);
  ASSERT_NE(sprite, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Entry(sprite->Block(), i), Entry(block.data(), i) - 1000) << "column " << i;
  }
  EXPECT_EQ(sprite->DataSize(), block.size());
  EXPECT_EQ(sprite->Count(), 0);
  delete read;
}

TEST(BitmapRep, BitimageWritesBackWhatWasRead) {
  const std::string bytes = pictures::StoreStream("Bitimage", pictures::BitimageBlock(2, 3, {1, 2, 3, 4, 5, 6}));
  Object* read = ReadOne(bytes);
  EXPECT_EQ(WriteOne(*read), bytes);
  delete read;
}

TEST(BitmapRep, HandleReadTakesACountOnTheSharedStore) {
  // The handle read from a stream takes the store's first count.
  std::string bytes = "[Bitmap";
  // The zero after the name and those in the flags are appended by character and by length, since
  // a plain C string would end at the first one.
  bytes += '\0';
  bytes.append("\1\0\0\0", 4);
  const std::string store = pictures::StoreStream("Translucentmap", pictures::Header(4, 5));
  // Drops the first and last byte, the store's own brackets: a nested object is written without
  // them, and only the outermost handle has a pair.
  bytes += store.substr(1, store.size() - 2);
  bytes += "]";
  Object* handle = ReadOne(bytes);
  auto* bitmap = dynamic_cast<Bitmap*>(handle);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Flags(), 1u);
  EXPECT_EQ(bitmap->Width(), 4u);
  EXPECT_EQ(bitmap->Height(), 5u);
  EXPECT_EQ(bitmap->Store()->Count(), 1);
  delete handle;
}

TEST(BitmapRep, CloneIsRefused) {
  EXPECT_EXIT(Translucentmap(1, 1).Clone(), testing::ExitedWithCode(1),
              "Precondition violated: 0, file BITMAPRP, line 91");
}

struct BadStore {
  const char* name;
  std::string className;
  std::vector<uint8_t> block;
  uint32_t claimedSize;  // 0: the block's own size
};

// Takes the block by value, so the shared kColumn stays intact for the other cases.
std::vector<uint8_t> Patched(std::vector<uint8_t> block, size_t at, uint8_t value) {
  block[at] = value;
  return block;
}

class BadStoreInput : public testing::TestWithParam<BadStore> {};

TEST_P(BadStoreInput, IsReportedWhenRead) {
  const BadStore& c = GetParam();
  std::string bytes = pictures::StoreStream(c.className, c.block);
  if (c.claimedSize) {
    // The size follows the opening bracket, the class name and its zero; for Bitimage that is
    // offset 1 + 8 + 1 = 10.
    std::memcpy(bytes.data() + 1 + c.className.size() + 1, &c.claimedSize, 4);
  }
  EXPECT_EXIT(ReadOne(bytes), testing::ExitedWithCode(1), "Check failed: .*file BITMAPRP");
}

// One column of 4 rows: skip 1, run 2 (pixels 5, 6), skip 1.
const std::vector<uint8_t> kColumn = pictures::SpriteBlock(1, 4, {0, 5, 6, 0});

// In kColumn the column data starts at 12, after 8 header bytes and one table entry: skip at 12,
// run at 13, pixels at 14 and 15, last skip at 16. A run of 4 gives 1 + 4 = 5 rows, over the
// height of 4; a last skip of 0 gives 1 + 2 = 3, too few. In the two-column sprite, byte 12 is the
// low byte of the second table entry. The 3 by 3 Bitimage needs 9 pixels and has 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoreInput,
    testing::Values(BadStore{"RunPastTheHeight", "Sprite", Patched(kColumn, 13, 4), 0},
                    BadStore{"ColumnsShortOfTheHeight", "Sprite", Patched(kColumn, 16, 0), 0},
                    BadStore{"TableOutsideTheBlock", "Sprite", Patched(pictures::SpriteBlock(2, 1, {1, 1}), 12, 200),
                             0},
                    BadStore{"LightValueAbove23", "Lightmap", pictures::SpriteBlock(1, 2, {24, 1}), 0},
                    BadStore{"SizeBeyondTheStream", "Bitimage", pictures::BitimageBlock(1, 1, {1}), 100000},
                    BadStore{"BitimageShortOfItsPixels", "Bitimage", pictures::BitimageBlock(3, 3, {1, 2}), 0},
                    BadStore{"NoRoomForTheSize", "Translucentmap", {1, 0, 0}, 0},
                    BadStore{"TooWide", "Translucentmap", pictures::Header(1u << 31, 1), 0}),
    [](const testing::TestParamInfo<BadStore>& info) { return info.param.name; });

TEST(BitmapFont, PrintsItsPointAndSharesItsRep) {
  auto* rep = new BitmapFontRep(8, 12);
  BitmapFont font(rep);
  BitmapFont copy(font);
  EXPECT_EQ(rep->Count(), 2);
  std::ostringstream text;
  text << font;
  // Width 8 and height 12 are printed with nothing between them.
  EXPECT_EQ(text.str(), "The font point is 812");
  rep->SetGlyph(200, Bitmap(8, 12));
  // Where char is signed this argument is negative, so Glyph has to index by the unsigned byte to
  // find glyph 200.
  EXPECT_EQ(font.Glyph(static_cast<char>(200)).Width(), 8u);
  EXPECT_EQ(font.Glyph('A').Width(), 0u);
}

TEST(BitmapFont, ReadsBackWhatItWrote) {
  BitmapFontRep rep(6, 7);
  rep.SetGlyph('x', Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(1, 1, {9})))));
  const std::string bytes = WriteOne(rep);
  Object* read = ReadOne(bytes);
  auto* copy = dynamic_cast<BitmapFontRep*>(read);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->CellWidth(), 6);
  EXPECT_EQ(copy->CellHeight(), 7);
  // Index 8 is the first pixel, right after the header.
  EXPECT_EQ(copy->Glyph('x').Store()->Block()[8], 9);
  EXPECT_EQ(WriteOne(*copy), bytes);
  delete read;
}

TEST(BitmapFont, ZeroCellIsReported) {
  std::string bytes = WriteOne(BitmapFontRep(6, 7));
  // The cell size follows the name's zero: 14 characters with the bracket, plus 1, gives offset
  // 15.
  const size_t cell = std::string("[BitmapFontRep").size() + 1;
  std::memset(bytes.data() + cell, 0, 4);
  EXPECT_EXIT(ReadOne(bytes), testing::ExitedWithCode(1), "Check failed: .*BMPFONTR");
}

}  // namespace
