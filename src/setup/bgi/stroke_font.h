#pragma once

#include <cstdint>

namespace bgi {

// One point of a stroked glyph in font units, y up from the baseline. A point with penDown 0
// starts a new stroke.
struct StrokeVertex {
  std::int8_t x;
  std::int8_t y;
  std::uint8_t penDown;
};

struct StrokeGlyph {
  std::uint8_t advance;
  std::uint16_t first;
  std::uint16_t count;
};

inline constexpr int kStrokeFirstChar = 32;
inline constexpr int kStrokeLastChar = 126;

// Built from a Hershey font at build time, so the program carries its own font.
extern const StrokeGlyph kStrokeGlyphs[kStrokeLastChar - kStrokeFirstChar + 1];
extern const StrokeVertex kStrokeVertices[];
extern const int kStrokeCapHeight;
extern const int kStrokeDescent;

}  // namespace bgi
