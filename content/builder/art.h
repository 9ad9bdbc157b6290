#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace content {

// A picture being drawn with cairo: y runs down, (0, 0) is the top-left
// corner, as in any drawing program. The stage turns it into the game's
// pictures (bottom row first) when it is done.
class Art {
 public:
  Art(int width, int height);
  Art(Art&& other) noexcept;
  Art(const Art&) = delete;
  Art& operator=(const Art&) = delete;
  ~Art();

  cairo_t* Cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Straight (not premultiplied) RGBA, top row first.
  std::vector<uint8_t> Rgba() const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace content
