#include "graphics/bitmap_rep.h"

#include <cstring>
#include <new>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/painter.h"

REPORT_SOURCE("BITMAPRP");

REGISTER_STREAMABLE(Bitimage);
REGISTER_STREAMABLE(Sprite);
REGISTER_STREAMABLE(Lightmap);
REGISTER_STREAMABLE(Translucentmap);

namespace {

// Pictures are at most screen-sized; this keeps every coordinate sum in range.
constexpr uint32_t kMaxSide = 32767;

uint8_t* NewHeader(uint32_t width, uint32_t height, uint32_t size) {
  uint8_t* block = new uint8_t[size];
  std::memcpy(block, &width, 4);
  std::memcpy(block + 4, &height, 4);
  return block;
}

uint32_t TableEntry(const uint8_t* block, uint32_t column) {
  uint32_t entry;
  std::memcpy(&entry, block + 8 + 4 * column, 4);
  return entry;
}

// Bytes of one encoded column that starts at p, or -1 when its pairs do not
// add up to the height within `available` bytes or a pixel exceeds maxPixel.
int64_t EncodedLength(const uint8_t* p, uint32_t height, uint64_t available, uint8_t maxPixel) {
  uint64_t used = 0;
  uint32_t left = height;
  while (left > 0) {
    if (used >= available || p[used] > left) {
      return -1;
    }
    left -= p[used++];
    if (left == 0) {
      break;
    }
    if (used >= available) {
      return -1;
    }
    const uint32_t run = p[used++];
    if (run > left || run > available - used) {
      return -1;
    }
    for (uint32_t i = 0; i < run; ++i) {
      if (p[used + i] > maxPixel) {
        return -1;
      }
    }
    used += run;
    left -= run;
  }
  return static_cast<int64_t>(used);
}

}  // namespace

uint32_t BitmapRep::Width() const { return Painter::BlockWidth(block_); }
uint32_t BitmapRep::Height() const { return Painter::BlockHeight(block_); }

void BitmapRep::PrintOn(std::ostream&) const {}

Object* BitmapRep::Clone() const {
  PRECONDITION_AT(0, 91);
  return NILOBJECT;
}

void BitmapRep::ReadFrom(ObjectInput& in) {
  Object::ReadFrom(in);
  uint32_t size = 0;
  in.Field(size, "size");
  delete[] block_;
  block_ = nullptr;
  if (CHECK(size >= 8 && in.Holds(size, 1))) {
    block_ = new uint8_t[size];
    in.Bytes(block_, size, "block");
    const bool sane = Width() <= kMaxSide && Height() <= kMaxSide;
    if (CHECK(sane && IsConsistent(size))) {
      return;
    }
    delete[] block_;
  }
  // Only reached when the failure handler returned: an empty picture draws nothing.
  block_ = NewHeader(0, 0, 8);
}

void BitmapRep::WriteTo(ObjectOutput& out) const {
  Object::WriteTo(out);
  const uint32_t size = DataSize();
  out.Field(size, "size");
  if (size != 0) {
    out.Bytes(block_, size, "block");
  }
}

void Bitimage::DrawOn(Painter* painter) const { painter->DrawBitimage(block_); }

uint32_t Bitimage::DataSize() const { return 8 + Width() * Height(); }

bool Bitimage::IsConsistent(uint32_t size) const { return uint64_t{Width()} * Height() + 8 == size; }

void Sprite::DrawOn(Painter* painter) const { painter->DrawSprite(block_); }

uint32_t Sprite::DataSize() const {
  const uint32_t width = Width();
  if (width == 0) {
    return 8;
  }
  const uint8_t* columns = block_ + 8 + 4 * width;
  const uint32_t last = TableEntry(block_, width - 1);
  // The columns were checked when the block was read, or come from code.
  return 8 + 4 * width + last + EncodedLength(columns + last, Height(), UINT64_MAX, 255);
}

// The columns must lie back to back in the block, each adding up to the height.
bool Sprite::IsConsistent(uint32_t size) const {
  const uint32_t width = Width();
  const uint64_t table = 8 + uint64_t{4} * width;
  if (table > size) {
    return false;
  }
  const uint8_t* columns = block_ + table;
  const uint32_t first = width ? TableEntry(block_, 0) : 0;
  uint64_t offset = 0;
  for (uint32_t c = 0; c < width; ++c) {
    if (TableEntry(block_, c) - first != offset) {
      return false;
    }
    const int64_t length = EncodedLength(columns + offset, Height(), size - table - offset, MaxPixel());
    if (length < 0) {
      return false;
    }
    offset += length;
  }
  return table + offset == size;
}

void Sprite::ReadFrom(ObjectInput& in) {
  BitmapRep::ReadFrom(in);
  const uint32_t width = Width();
  const uint32_t first = width ? TableEntry(block_, 0) : 0;
  for (uint32_t c = 0; c < width; ++c) {
    const uint32_t offset = TableEntry(block_, c) - first;
    std::memcpy(block_ + 8 + 4 * c, &offset, 4);
  }
}

void Lightmap::DrawOn(Painter* painter) const { painter->DrawLightmap(block_); }

Translucentmap::Translucentmap(uint32_t width, uint32_t height) : BitmapRep(NewHeader(width, height, 8)) {}

void Translucentmap::DrawOn(Painter*) const {}
