// iconbuild DIR: the desktop icon, a steel ball on a jade disc (the window's
// icon, drawn smooth), as DIR/hicolor/NxN/apps/jadeflip.png at the sizes
// desktops ask for.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

#include "builder/paint.h"

namespace {

using content::Rgb;
namespace paint = content::paint;

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

void DrawIcon(cairo_t* cr, int size) {
  // Drawn on a 32-unit square, the window icon's own grid.
  cairo_scale(cr, size / 32.0, size / 32.0);
  cairo_arc(cr, 16, 16, 15.5, 0, 2 * std::numbers::pi);
  paint::Colour(cr, Rgb{0x0B, 0x6E, 0x4F});
  cairo_fill(cr);
  cairo_arc(cr, 16, 16, 13.5, 0, 2 * std::numbers::pi);
  paint::Colour(cr, Rgb{0x3A, 0xA5, 0x7A});
  cairo_fill(cr);
  // The ball, lit from the top left.
  cairo_arc(cr, 14.5, 14.5, 9.0, 0, 2 * std::numbers::pi);
  paint::RadialGradient(cr, 11.5, 11.5, 13.0, Rgb{255, 255, 255}, Rgb{60, 62, 72});
  cairo_fill(cr);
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
    std::filesystem::create_directories(folder, error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, size);
    cairo_destroy(cr);
    const std::string file = (folder / "jadeflip.png").string();
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (error || !written) {
      std::fprintf(stderr, "iconbuild: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
