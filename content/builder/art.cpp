/*
 * Wraps one cairo ARGB32 surface and its context for drawing, then hands the pixels out as plain
 * RGBA bytes. The object owns both handles; a move empties the source, so one destructor releases
 * them.
 */
#include "builder/art.h"

#include "builder/fail.h"

namespace content {

Art::Art(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Checking the context is enough, since cairo_create on a failed surface returns a context that
  // carries the error.
  if (width <= 0 || height <= 0 || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) Fail("cannot make a picture");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Art::Art(Art&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
  other.surface_ = nullptr;
  other.cr_ = nullptr;
}

Art::~Art() {
  if (cr_ == nullptr) return;
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<uint8_t> Art::Rgba() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<uint8_t> rgba(size_t(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24;
      uint8_t* out = &rgba[(size_t(y) * width_ + x) * 4];
      out[3] = static_cast<uint8_t>(a);
      // The buffer starts zeroed, so a clear pixel stays 0,0,0,0 and the division by alpha is
      // skipped. Adding a / 2 rounds: stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      if (a == 0) continue;
      // Cairo keeps colours premultiplied by alpha.
      out[0] = static_cast<uint8_t>((((argb >> 16) & 0xff) * 255 + a / 2) / a);
      out[1] = static_cast<uint8_t>((((argb >> 8) & 0xff) * 255 + a / 2) / a);
      out[2] = static_cast<uint8_t>(((argb & 0xff) * 255 + a / 2) / a);
    }
  }
  return rgba;
}

}  // namespace content
