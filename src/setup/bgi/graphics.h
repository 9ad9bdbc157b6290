#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "setup/bgi/image_block.h"
#include "setup/bgi/surface.h"

namespace bgi {

enum Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGray,
  kDarkGray,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

enum HorizontalJustify { kLeftText = 0, kCenterText = 1, kRightText = 2 };
enum VerticalJustify { kBottomText = 0, kMiddleText = 1, kTopText = 2 };

using FillPattern = std::array<std::uint8_t, 8>;

// A small drawing library in the manner of the Borland Graphics Interface, on one 640 x 480
// 16-colour surface. Coordinates are screen pixels, y down; rectangles include both corners.
class Graphics {
 public:
  explicit Graphics(Surface& surface);

  void SetColor(std::uint8_t colour) { colour_ = colour; }
  void SetSolidFill(std::uint8_t colour);
  // Pattern bits set take the fill colour, bits clear take colour 0; rows repeat every 8 lines.
  void SetFillPattern(const FillPattern& pattern, std::uint8_t colour);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  // Magnification 4 draws the stroked font at its own size.
  void SetTextSize(int magnification) { magnification_ = magnification; }
  // Palette register `index` shows the EGA colour `egaColour`.
  void SetPalette(int index, std::uint8_t egaColour);
  // The background is palette register 0, set to the default EGA value of `colour`.
  void SetBkColor(std::uint8_t colour);
  void ClearDevice();

  void PutPixel(int x, int y, std::uint8_t colour);
  std::uint8_t GetPixel(int x, int y) const;
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int left, int top, int right, int bottom);
  void Bar(int left, int top, int right, int bottom);
  void Circle(int x, int y, int radius);
  void FillEllipse(int x, int y, int xRadius, int yRadius);
  void OutTextXY(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight() const;
  ImageBlock GetImage(int left, int top, int right, int bottom) const;
  void PutImage(int left, int top, const ImageBlock& image);

 private:
  std::uint8_t FillColourAt(int x, int y) const;
  void FillSpan(int y, int x1, int x2);
  int Scaled(int units) const;

  std::uint8_t* pixels_;
  Surface& surface_;
  std::uint8_t colour_ = kWhite;
  std::uint8_t fillColour_ = kWhite;
  FillPattern fillPattern_;
  HorizontalJustify horizontal_ = kLeftText;
  VerticalJustify vertical_ = kTopText;
  int magnification_ = 4;
};

}  // namespace bgi
