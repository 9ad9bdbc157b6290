#pragma once

#include <cstdint>
#include <vector>

namespace bgi {

// A rectangle of 4-bit colour indices, as GetImage takes it from the screen and PutImage draws it.
class ImageBlock {
 public:
  ImageBlock() = default;
  ImageBlock(int width, int height, std::vector<std::uint8_t> pixels);
  // Two pixels per byte, left pixel in the high nibble, rows padded to whole bytes.
  static ImageBlock FromNibbles(int width, int height, const std::uint8_t* packed);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace bgi
