// PNG files as stagetool's picture import reads them, mapped to a palette.

#include <cstddef>
#include <cstdint>

#include "graphics/video_medium.h"
#include "harness.h"
#include "stagetool/indexed_png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* standard = VideoMedium::DefaultPalette();
  const indexed_png::Palette palette(standard, standard + 768);
  indexed_png::Picture picture;
  std::string error;
  indexed_png::Decode(data, size, palette, picture, error);
  return 0;
}
