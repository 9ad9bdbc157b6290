/*
 * Draws shapes, fills, images and stroked text into a Surface's buffer of one palette index per
 * byte. Outlines and text go through PutPixel and fills through FillSpan; both clip to the screen,
 * so shapes may reach past its edges. Colour, fill, justification and magnification are kept
 * between calls and affect only what is drawn later. Palette calls change the Surface's registers
 * instead, so pixels already drawn change their look but not their index.
 */
#include "setup/bgi/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "setup/bgi/stroke_font.h"

namespace bgi {

namespace {

// EGA values of the 16 default colours.
constexpr std::uint8_t kDefaultEga[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

constexpr FillPattern kSolid = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

bool OnScreen(int x, int y) { return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight; }

}  // namespace

// The buffer pointer is fetched once and kept, so the surface must outlive this object and its
// pixels must not move.
Graphics::Graphics(Surface& surface) : pixels_(surface.Pixels()), surface_(surface), fillPattern_(kSolid) {}

void Graphics::SetSolidFill(std::uint8_t colour) { SetFillPattern(kSolid, colour); }

void Graphics::SetFillPattern(const FillPattern& pattern, std::uint8_t colour) {
  fillPattern_ = pattern;
  fillColour_ = colour;
}

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void Graphics::SetPalette(int index, std::uint8_t egaColour) {
  if (index >= 0 && index < 16) surface_.SetPaletteRegister(index, egaColour & 0x3F);
}

void Graphics::SetBkColor(std::uint8_t colour) { SetPalette(0, kDefaultEga[colour & 0x0F]); }

void Graphics::ClearDevice() { std::fill_n(pixels_, kScreenWidth * kScreenHeight, std::uint8_t{0}); }

void Graphics::PutPixel(int x, int y, std::uint8_t colour) {
  if (OnScreen(x, y)) pixels_[y * kScreenWidth + x] = colour & 0x0F;
}

std::uint8_t Graphics::GetPixel(int x, int y) const { return OnScreen(x, y) ? pixels_[y * kScreenWidth + x] : 0; }

// Bresenham's line for all directions: one error term decides after each pixel whether x, y or
// both step. Both end points are drawn, and equal ones give a single pixel. From (0,0) to (3,1) it
// plots (0,0), (1,0), (2,1), (3,1).
void Graphics::Line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PutPixel(x1, y1, colour_);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Graphics::Rectangle(int left, int top, int right, int bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

// The pattern is anchored to the screen, not to the shape, so neighbouring fills join without a
// seam. The leftmost pixel is the high bit: x = 10 tests 0x20.
std::uint8_t Graphics::FillColourAt(int x, int y) const {
  return (fillPattern_[y & 7] & (0x80 >> (x & 7))) != 0 ? fillColour_ : 0;
}

// Both ends are included. A span wholly off one side ends up with x1 above x2 and draws nothing.
void Graphics::FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= kScreenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  for (int x = x1; x <= x2; ++x) pixels_[y * kScreenWidth + x] = FillColourAt(x, y);
}

void Graphics::Bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y) FillSpan(y, left, right);
}

// Midpoint circle: walks one octant and mirrors each point eight ways, until dy passes dx. Radius
// 3 visits (3,0), (3,1) and (2,2); a negative radius draws nothing.
void Graphics::Circle(int x, int y, int radius) {
  int dx = radius;
  int dy = 0;
  int error = 1 - radius;
  while (dx >= dy) {
    const int points[8][2] = {{dx, dy}, {dy, dx}, {-dy, dx}, {-dx, dy}, {-dx, -dy}, {-dy, -dx}, {dy, -dx}, {dx, -dy}};
    for (const auto& p : points) PutPixel(x + p[0], y + p[1], colour_);
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
}

void Graphics::FillEllipse(int x, int y, int xRadius, int yRadius) {
  if (xRadius <= 0 || yRadius <= 0) return;
  // Row by row: the interior takes the fill, each row's end points the drawing colour.
  for (int row = -yRadius; row <= yRadius; ++row) {
    const double t = 1.0 - static_cast<double>(row * row) / (static_cast<double>(yRadius) * yRadius);
    // With radii 10 and 5, row 3 gives t = 0.64 and half = 8, a span of 17 pixels. The clamp keeps
    // rounding from handing sqrt a negative number.
    const int half = static_cast<int>(std::lround(xRadius * std::sqrt(std::max(t, 0.0))));
    FillSpan(y + row, x - half, x + half);
  }
  // Outline, sampled densely enough to leave no gaps at these radii.
  const int steps = 8 * (xRadius + yRadius);
  for (int i = 0; i < steps; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / steps;
    PutPixel(x + static_cast<int>(std::lround(xRadius * std::cos(angle))),
             y + static_cast<int>(std::lround(yRadius * std::sin(angle))), colour_);
  }
}

// Font units to pixels, halves rounded away from zero: 10 units at magnification 5 are 12.5, so
// 13.
int Graphics::Scaled(int units) const { return static_cast<int>(std::lround(units * magnification_ / 4.0)); }

int Graphics::TextWidth(std::string_view text) const {
  int units = 0;
  for (char c : text) {
    // Characters outside the font add no width, matching OutTextXY, which skips them.
    if (c >= kStrokeFirstChar && c <= kStrokeLastChar) units += kStrokeGlyphs[c - kStrokeFirstChar].advance;
  }
  return Scaled(units);
}

int Graphics::TextHeight() const { return Scaled(kStrokeCapHeight); }

void Graphics::OutTextXY(int x, int y, std::string_view text) {
  const int width = TextWidth(text);
  int penX = x - (horizontal_ == kCenterText ? width / 2 : horizontal_ == kRightText ? width : 0);
  const int height = TextHeight();
  // Glyph heights count up from the baseline while screen y runs down, so top-justified text puts
  // its baseline a full cap height below y.
  const int baseline = y + (vertical_ == kTopText ? height : vertical_ == kMiddleText ? height / 2 : 0);
  int advanceUnits = 0;
  for (char c : text) {
    if (c < kStrokeFirstChar || c > kStrokeLastChar) continue;
    const StrokeGlyph& glyph = kStrokeGlyphs[c - kStrokeFirstChar];
    // Scales the running total rather than adding scaled advances, so rounding does not build up
    // and the text ends where TextWidth says. Two advances of 10 at magnification 5 make 25, not
    // 26.
    const int originX = penX + Scaled(advanceUnits);
    int lastX = 0;
    int lastY = 0;
    for (int i = 0; i < glyph.count; ++i) {
      const StrokeVertex& v = kStrokeVertices[glyph.first + i];
      const int px = originX + Scaled(v.x);
      const int py = baseline - Scaled(v.y);
      if (v.penDown != 0) Line(lastX, lastY, px, py);
      lastX = px;
      lastY = py;
    }
    advanceUnits += glyph.advance;
  }
}

ImageBlock Graphics::GetImage(int left, int top, int right, int bottom) const {
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  // Corners in the wrong order give an empty image; they are not swapped as in Bar.
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // GetPixel supplies 0 for parts beyond the screen, so the block keeps its full size.
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = GetPixel(left + x, top + y);
  }
  return ImageBlock(width, height, std::move(pixels));
}

// Copies every pixel, colour 0 included, so the image hides what was beneath it.
void Graphics::PutImage(int left, int top, const ImageBlock& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) PutPixel(left + x, top + y, image.At(x, y));
  }
}

}  // namespace bgi
