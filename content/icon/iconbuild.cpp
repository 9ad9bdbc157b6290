// iconbuild DIR: the programs' icon as DIR/hicolor/NxN/apps/jadeflip.png at
// the sizes desktops ask for.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/icon_art.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Cairo keeps its pixels premultiplied by their alpha.
uint32_t Premultiplied(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  uint32_t out = alpha << 24;
  // Adding 127 rounds the division to the nearest value: 200 at alpha 128 gives (25600 + 127) /
  // 255 = 100. The division binds tighter than the shift, so the result is moved back to its
  // channel last.
  for (int shift = 0; shift < 24; shift += 8) out |= (((argb >> shift) & 0xFF) * alpha + 127) / 255 << shift;
  return out;
}

bool WriteIcon(int size, const std::string& file) {
  const std::vector<uint32_t> pixels = platform::DrawIcon(size);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  // Cairo wants a flush before its pixels are changed directly and mark_dirty afterwards, or it
  // may work from stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size; ++y) {
    // Rows are stride bytes apart, a distance cairo chooses, so the offset is counted in bytes
    // before the cast to pixels.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < size; ++x) row[x] = Premultiplied(pixels[size_t(y) * size + x]);
  }
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: iconbuild DIR\n", stderr);
    return 2;
  }
  for (int size : kSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
    std::error_code error;
    // A folder that already exists is no error, so the icons can be built again in place.
    std::filesystem::create_directories(folder, error);
    const std::string file = (folder / "jadeflip.png").string();
    if (error || !WriteIcon(size, file)) {
      std::fprintf(stderr, "iconbuild: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
