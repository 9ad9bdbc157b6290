/*
 * Keeps image pixels unpacked, one colour index per byte, whether they arrive ready-made or as
 * packed 4-bit rows.
 */
#include "setup/bgi/image_block.h"

namespace bgi {

ImageBlock::ImageBlock(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  // Zero-fills or cuts the buffer to width * height, so At stays in range for coordinates inside
  // the block.
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

ImageBlock ImageBlock::FromNibbles(int width, int height, const std::uint8_t* packed) {
  // A width of 5 takes 3 bytes; the last low nibble is padding.
  const int rowBytes = (width + 1) / 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t pair = packed[y * rowBytes + x / 2];
      pixels[static_cast<std::size_t>(y) * width + x] = (x % 2 == 0) ? (pair >> 4) : (pair & 0x0F);
    }
  }
  return ImageBlock(width, height, std::move(pixels));
}

}  // namespace bgi
