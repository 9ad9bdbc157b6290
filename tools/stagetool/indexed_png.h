#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pictures as the game keeps them (palette indices, some pixels not drawn)
// and their PNG form, for content authors who edit them in a paint program.
namespace indexed_png {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;  // rows from the top
  std::vector<bool> opaque;    // per pixel; false where nothing is drawn
};

// 256 colours of 6-bit VGA components, as a stage holds them.
using Palette = std::vector<uint8_t>;

// An indexed PNG with the palette; pixels not drawn take an index the
// picture does not use, transparent. The bytes of the file, or false.
bool Encode(const Picture& picture, const Palette& palette, std::vector<uint8_t>& png, std::string& error);

// Any PNG as palette indices: where a palette PNG's colour is the stage's
// colour of the same index it keeps that index, other colours go to the
// nearest stage colour, and pixels less than half opaque are not drawn.
bool Decode(const uint8_t* data, size_t size, const Palette& palette, Picture& picture, std::string& error);

}  // namespace indexed_png
