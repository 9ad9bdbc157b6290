/*
 * Saves a picture as an RGB PNG through libpng's simplified API, reporting failure on stderr.
 */
#include "platform/picture.h"

#include <png.h>

#include <cstdio>

namespace platform {

bool WritePng(const std::string& path, const Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "Cannot write the snapshot \"%s\".\n", path.c_str());
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = PNG_FORMAT_RGB;
  bool ok = png_image_write_to_stdio(&image, file, 0, picture.rgb.data(), 0, nullptr) != 0;
  // The close comes first in the expression so that it happens even after a failed write; its
  // result counts because buffered bytes may only reach the disk here.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "Cannot write the snapshot \"%s\".\n", path.c_str());
  return ok;
}

}  // namespace platform
