#pragma once

#include <vector>

#include "builder/art.h"
#include "builder/stage_palette.h"
#include "graphics/bitmap.h"

namespace content {

// The pictures of one stage, sharing its palette. Pictures are handed out at
// once with their final size and shape; their colours are chosen together,
// from everything the stage draws, when the palette is made.
class PictureSet {
 public:
  // With `quantize` false the palette stays as it is (the pause panel, which
  // every stage shows, may use only the shared colours).
  PictureSet(StagePalette& palette, bool quantize);
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  // A background: every pixel drawn, transparency ignored.
  Bitmap Opaque(const Art& art, bool dither = true);
  // A shape: pixels less than half covered are transparent.
  Bitmap Shape(const Art& art, bool dither = true);
  // Shade: coverage picks one of `rows` rows of the shade table from
  // `firstRow` on (more coverage, a later row); faint pixels are left alone.
  Bitmap Light(const Art& art, int firstRow, int rows);

  // Chooses the free palette entries (once) and fills in every picture's pixels.
  void Finish();

 private:
  struct Pending {
    int width;
    int height;
    std::vector<uint8_t> rgba;
    std::vector<uint8_t*> slots;
    bool dither;
  };
  Bitmap Add(const Art& art, bool opaque, bool dither);
  void Quantize();
  void MapNearest(Pending& picture);

  StagePalette& palette_;
  bool quantize_;
  bool finished_ = false;
  std::vector<Pending> pending_;
};

}  // namespace content
