/*
 * Turns drawn art into bitmaps whose pixel bytes are filled in later, once the stage's colours are
 * known. Add builds the block, hands it to a bitmap and queues the RGBA pixels with pointers to
 * their bytes. Finish then either quantizes the whole queue together, filling the palette's free
 * slots, or maps each pixel to an existing colour. Light bypasses the queue, because its bytes are
 * shade rows and not palette indices.
 */
#include "builder/picture_set.h"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <memory>

#include "builder/blocks.h"
#include "builder/fail.h"
#include "graphics/bitmap_rep.h"

namespace content {

namespace {

constexpr uint8_t kCovered = 128;

// The destroy function is a template argument, so the deleter holds no state and the pointers stay
// the size of raw ones.
template <class T, void (*Destroy)(T*)>
struct LiqDeleter {
  void operator()(T* object) const { Destroy(object); }
};
using Attr = std::unique_ptr<liq_attr, LiqDeleter<liq_attr, liq_attr_destroy>>;
using Histogram = std::unique_ptr<liq_histogram, LiqDeleter<liq_histogram, liq_histogram_destroy>>;
using Image = std::unique_ptr<liq_image, LiqDeleter<liq_image, liq_image_destroy>>;
using Result = std::unique_ptr<liq_result, LiqDeleter<liq_result, liq_result_destroy>>;

Rgb PixelAt(const std::vector<uint8_t>& rgba, size_t i) { return {rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]}; }

}  // namespace

PictureSet::PictureSet(StagePalette& palette, bool quantize) : palette_(palette), quantize_(quantize) {}

Bitmap PictureSet::Add(const Art& art, bool opaque, bool dither) {
  Pending picture{art.Width(), art.Height(), art.Rgba(), {}, dither};
  const size_t pixels = size_t(picture.width) * picture.height;
  Block block;
  if (opaque) {
    block = BitimageBlock(picture.width, picture.height);
    // Whatever alpha the art has is overwritten, so the quantizer treats a background as solid.
    for (size_t i = 0; i < pixels; ++i) picture.rgba[4 * i + 3] = 255;
  } else {
    std::vector<bool> covered(pixels);
    for (size_t i = 0; i < pixels; ++i) {
      covered[i] = picture.rgba[4 * i + 3] >= kCovered;
      // The quantizer sees what is drawn, fully: nothing half-transparent.
      if (covered[i]) {
        picture.rgba[4 * i + 3] = 255;
      } else {
        std::fill_n(&picture.rgba[4 * i], 4, 0);
      }
    }
    block = RunLengthBlock(picture.width, picture.height, covered);
  }
  picture.slots = std::move(block.slots);
  // The queued slots point into these bytes, so the bytes must stay alive and in place until
  // Finish has written the colours.
  Bitmap bitmap(opaque ? static_cast<BitmapRep*>(new Bitimage(block.bytes)) : new Sprite(block.bytes));
  pending_.push_back(std::move(picture));
  // After Finish the palette is settled, so a late picture is mapped at once to the colours
  // already there.
  if (finished_) MapNearest(pending_.back());
  return bitmap;
}

Bitmap PictureSet::Opaque(const Art& art, bool dither) { return Add(art, true, dither); }

Bitmap PictureSet::Shape(const Art& art, bool dither) { return Add(art, false, dither); }

Bitmap PictureSet::Light(const Art& art, int firstRow, int rows) {
  const std::vector<uint8_t> rgba = art.Rgba();
  const int width = art.Width();
  const int height = art.Height();
  const size_t pixels = size_t(width) * height;
  constexpr uint8_t kFaint = 24;
  std::vector<bool> covered(pixels);
  // Pixels below the threshold become skips in the block and have no byte to write.
  for (size_t i = 0; i < pixels; ++i) covered[i] = rgba[4 * i + 3] >= kFaint;
  Block block = RunLengthBlock(width, height, covered);
  for (size_t i = 0; i < pixels; ++i) {
    if (block.slots[i] == nullptr) continue;
    // Spreads alpha 24 to 255 evenly over the rows: with 8 rows, alpha 140 gives 116 * 8 / 232 =
    // 4, and alpha 255 gives 7, the last row.
    const int level = (rgba[4 * i + 3] - kFaint) * rows / (256 - kFaint);
    *block.slots[i] = static_cast<uint8_t>(firstRow + std::min(level, rows - 1));
  }
  return Bitmap(new Lightmap(block.bytes));
}

void PictureSet::Finish() {
  if (finished_) return;
  // Quantizing needs both pictures and free slots; otherwise the palette is left as it is.
  if (quantize_ && !pending_.empty() && !palette_.FreeSlots().empty()) {
    Quantize();
  } else {
    for (Pending& picture : pending_) MapNearest(picture);
  }
  finished_ = true;
}

void PictureSet::MapNearest(Pending& picture) {
  for (size_t i = 0; i < picture.slots.size(); ++i) {
    if (picture.slots[i] == nullptr) continue;
    const Rgb source = PixelAt(picture.rgba, i);
    // An exact match at index 0 does not count and goes to Nearest, as a failed search does.
    const int exact = palette_.Find(source);
    *picture.slots[i] = static_cast<uint8_t>(exact > 0 ? exact : palette_.Nearest(source));
  }
}

void PictureSet::Quantize() {
  // Threads would make the palette depend on their timing; every build must
  // give the same bytes.
  omp_set_num_threads(1);
  // This list is taken before any Fill, and nextFree walks through it, so each free slot is handed
  // out at most once.
  const std::vector<int> free = palette_.FreeSlots();
  std::vector<Rgb> fixed;
  // Index 0 is left out, and repeated colours are listed once so that they don't use up the colour
  // limit.
  for (int i = 1; i < 256; ++i) {
    if (palette_.IsTaken(i) && std::find(fixed.begin(), fixed.end(), palette_.At(i)) == fixed.end()) {
      fixed.push_back(palette_.At(i));
    }
  }
  bool transparent = false;
  for (const Pending& picture : pending_) {
    for (size_t i = 0; i < picture.slots.size() && !transparent; ++i) transparent = picture.slots[i] == nullptr;
  }
  Attr attr(liq_attr_create());
  // The limit covers new colours, fixed colours and one entry for transparency if a picture has
  // clear pixels: 100 free, 60 fixed and transparency make 161.
  liq_set_max_colors(attr.get(), int(std::min<size_t>(256, free.size() + fixed.size() + (transparent ? 1 : 0))));
  liq_set_speed(attr.get(), 3);
  Histogram histogram(liq_histogram_create(attr.get()));
  std::vector<Image> images;
  for (Pending& picture : pending_) {
    // libimagequant reads the RGBA buffer in place, so the queue must not change while these
    // images exist. They keep the order of the queue, and the remapping below pairs them by
    // position.
    images.emplace_back(liq_image_create_rgba(attr.get(), picture.rgba.data(), picture.width, picture.height, 0));
    if (!images.back() || liq_histogram_add_image(histogram.get(), attr.get(), images.back().get()) != LIQ_OK) {
      Fail("the quantizer refused a picture");
    }
  }
  for (Rgb colour : fixed) liq_histogram_add_fixed_color(histogram.get(), {colour.r, colour.g, colour.b, 255}, 0);
  liq_result* raw = nullptr;
  if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK) Fail("the quantizer found no palette");
  Result result(raw);

  // Quantizer entries: fixed colours keep their index, new ones take the free slots.
  const liq_palette* chosen = liq_get_palette(result.get());
  // Entries less than half opaque keep index 0, which the remapping loop treats as no colour.
  std::vector<uint8_t> entryIndex(chosen->count, 0);
  size_t nextFree = 0;
  for (unsigned e = 0; e < chosen->count; ++e) {
    const liq_color c = chosen->entries[e];
    if (c.a < kCovered) continue;
    const Rgb colour{c.r, c.g, c.b};
    // The quantizer may hand a fixed colour back a step off.
    int index = palette_.FindNear(colour);
    if (index < 0) {
      // Once the free slots run out, a further new colour shares the nearest existing entry.
      if (nextFree < free.size()) {
        index = free[nextFree++];
        palette_.Fill(index, colour);
      } else {
        index = palette_.Nearest(colour);
      }
    }
    entryIndex[e] = static_cast<uint8_t>(index);
  }
  // Unused free slots stay black: they are never picked.
  for (; nextFree < free.size(); ++nextFree) palette_.Fill(free[nextFree], {0, 0, 0});

  std::vector<uint8_t> remapped;
  for (size_t p = 0; p < pending_.size(); ++p) {
    Pending& picture = pending_[p];
    remapped.resize(picture.slots.size());
    // Dithering is set before each remap because all pictures share one result object.
    liq_set_dithering_level(result.get(), picture.dither ? 1.0f : 0.0f);
    if (liq_write_remapped_image(result.get(), images[p].get(), remapped.data(), remapped.size()) != LIQ_OK) {
      Fail("the quantizer could not map a picture");
    }
    for (size_t i = 0; i < picture.slots.size(); ++i) {
      if (picture.slots[i] == nullptr) continue;
      const Rgb source = PixelAt(picture.rgba, i);
      // The remapped byte is a quantizer entry, not a palette index, so it is translated first. A
      // drawn pixel that lands on 0 gets the nearest colour to its source instead.
      int index = entryIndex[remapped[i]];
      // Only what is drawn in a cycling colour may cycle.
      if (index == 0 || (!palette_.IsPickable(index) && palette_.At(index) != source)) index = palette_.Nearest(source);
      *picture.slots[i] = static_cast<uint8_t>(index);
    }
  }
}

}  // namespace content
