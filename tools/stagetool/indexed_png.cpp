/*
 * Converts pictures of stage palette indexes to palette PNG files and back through libpng. Encode
 * gives undrawn pixels an index that no drawn pixel uses and marks it transparent; Decode takes
 * any colour type, has ReadRaw bring it to one or four bytes a pixel, and maps colours to the
 * stage palette through ColourMatch. Errors inside libpng leave by a long jump to the setjmp of
 * the running function, with the message already in the caller's error string.
 */
#include "stagetool/indexed_png.h"

#include <png.h>

#include <array>
#include <cstring>
#include <map>

#include "platform/picture.h"

namespace indexed_png {

namespace {

// Pictures are at most this wide and high in the game's own checks.
constexpr uint32_t kMaxSide = 32767;

using Rgb = std::array<uint8_t, 3>;

// Reads three bytes an entry, so the callers check for 768 bytes before index 255 can be asked
// for.
Rgb StageColour(const Palette& palette, int index) {
  const uint8_t* c = palette.data() + 3 * index;
  return {platform::WidenDac(c[0]), platform::WidenDac(c[1]), platform::WidenDac(c[2])};
}

// Nearest colour of the stage palette, the lowest index among equals.
class ColourMatch {
 public:
  explicit ColourMatch(const Palette& palette) {
    for (int i = 0; i < 256; ++i) colours_[i] = StageColour(palette, i);
  }
  // Takes the smallest sum of squared channel differences and remembers it per colour, so repeated
  // pixels skip the search. The search ends early on an exact match, and the strict comparison
  // keeps the lowest index on a tie.
  uint8_t Index(const Rgb& rgb) {
    const uint32_t key = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < 256 && bestDistance > 0; ++i) {
      int distance = 0;
      for (int k = 0; k < 3; ++k) distance += (int(rgb[k]) - colours_[i][k]) * (int(rgb[k]) - colours_[i][k]);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return cache_[key] = uint8_t(best);
  }
  const Rgb& Colour(int index) const { return colours_[index]; }

 private:
  std::array<Rgb, 256> colours_;
  std::map<uint32_t, uint8_t> cache_;
};

// The error pointer is the string given when the png struct was created. This must not return, as
// libpng counts on its error handler to leave by a jump.
void OnError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// Replaces libpng's default, which prints warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

struct Source {
  const uint8_t* data;
  size_t size;
  size_t at;
};

void ReadSource(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // Since at never passes size, the subtraction cannot wrap, whereas at + count might overflow.
  if (count > source->size - source->at) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

void WriteSink(png_structp png, png_bytep data, size_t count) {
  auto* sink = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  sink->insert(sink->end(), data, data + count);
}

// Nothing is buffered here, but a function must be given: with a null one libpng would flush its
// io pointer as if it were a FILE.
void FlushSink(png_structp) {}

// Rows of the expanded image and how it was laid out: one byte a pixel for
// palette images, RGBA otherwise.
struct Raw {
  uint32_t width = 0;
  uint32_t height = 0;
  bool paletted = false;
  std::vector<Rgb> plte;
  // May be shorter than plte; entries beyond its end are opaque.
  std::vector<uint8_t> trns;
  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
};

bool ReadRaw(const uint8_t* data, size_t size, Raw& raw, std::string& error) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, &OnError, &OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  // Nothing this frame owns changes after setjmp: a long jump leaves it whole.
  Source source{data, size, 0};
  // Reached a second time when OnError jumps back, with error already set; only the libpng structs
  // are left to free.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, &ReadSource);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  const int colourType = png_get_color_type(png, info);
  raw.paletted = colourType == PNG_COLOR_TYPE_PALETTE;
  if (raw.paletted) {
    // Spreads 1, 2 and 4 bit indexes to one byte each, so Decode can read one pixel per byte.
    png_set_packing(png);
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    for (int i = 0; i < count; ++i) raw.plte.push_back({entries[i].red, entries[i].green, entries[i].blue});
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    if (png_get_tRNS(png, info, &alpha, &alphaCount, nullptr)) raw.trns.assign(alpha, alpha + alphaCount);
  } else {
    // Grey, RGB and 16-bit images all end as RGBA with 8 bits a channel. Transparency from a tRNS
    // chunk becomes real alpha, and images without any get 0xFF.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  // Lets png_read_image run all the passes of an interlaced file; it has to be asked for before
  // the info is updated.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  raw.width = png_get_image_width(png, info);
  raw.height = png_get_image_height(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  // Decode steps through the pixels by exactly one or four bytes, so any other row size must stop
  // here.
  if (rowBytes != size_t{raw.width} * (raw.paletted ? 1 : 4)) png_error(png, "an unexpected pixel layout");
  raw.pixels.resize(rowBytes * raw.height);
  raw.rows.resize(raw.height);
  for (uint32_t y = 0; y < raw.height; ++y) raw.rows[y] = raw.pixels.data() + y * rowBytes;
  png_read_image(png, raw.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Kept out of Encode: a loop variable beside its setjmp is one g++ warns may be clobbered.
int FirstUnused(const bool (&used)[256]) {
  for (int i = 0; i < 256; ++i)
    if (!used[i]) return i;
  return -1;
}

}  // namespace

bool Encode(const Picture& picture, const Palette& palette, std::vector<uint8_t>& out, std::string& error) {
  if (palette.size() != 768) {
    error = "the palette needs 768 bytes";
    return false;
  }
  const size_t count = size_t(picture.width) * picture.height;
  bool used[256] = {};
  bool anyHidden = false;
  for (size_t i = 0; i < count; ++i) {
    if (picture.opaque[i]) {
      used[picture.index[i]] = true;
    } else {
      anyHidden = true;
    }
  }
  // The lowest index no drawn pixel uses: with 0, 1 and 3 drawn it is 2. It stays -1 when nothing
  // is hidden.
  const int hidden = anyHidden ? FirstUnused(used) : -1;
  if (anyHidden && hidden < 0) {
    error = "the picture uses all 256 colours and has undrawn pixels, which a PNG palette cannot hold";
    return false;
  }
  std::vector<uint8_t> pixels(count);
  for (size_t i = 0; i < count; ++i) pixels[i] = picture.opaque[i] ? picture.index[i] : uint8_t(hidden);
  std::vector<png_color> plte(256);
  for (int i = 0; i < 256; ++i) {
    const Rgb c = StageColour(palette, i);
    plte[i] = {c[0], c[1], c[2]};
  }
  // PNG treats palette entries beyond this table as opaque, so it can end at the hidden one: index
  // 2 gives FF FF 00, and -1 gives an empty table.
  std::vector<uint8_t> trns(size_t(hidden + 1), 0xFF);
  if (hidden >= 0) trns[size_t(hidden)] = 0;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, &OnError, &OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  // Made before setjmp, because a long jump past a vector created after it would skip its
  // destructor.
  std::vector<png_bytep> rows(size_t(picture.height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // From here on a failure leaves out empty or partly written; the earlier returns do not touch
  // it.
  out.clear();
  png_set_write_fn(png, &out, &WriteSink, &FlushSink);
  png_set_IHDR(png, info, uint32_t(picture.width), uint32_t(picture.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, plte.data(), 256);
  if (hidden >= 0) png_set_tRNS(png, info, trns.data(), int(trns.size()), nullptr);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) rows[size_t(y)] = pixels.data() + size_t(y) * picture.width;
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Decode(const uint8_t* data, size_t size, const Palette& palette, Picture& picture, std::string& error) {
  if (palette.size() != 768) {
    error = "the palette needs 768 bytes";
    return false;
  }
  Raw raw;
  if (!ReadRaw(data, size, raw, error)) return false;
  ColourMatch match(palette);
  picture.width = int(raw.width);
  picture.height = int(raw.height);
  const size_t count = size_t{raw.width} * raw.height;
  picture.index.assign(count, 0);
  picture.opaque.assign(count, true);
  for (size_t i = 0; i < count; ++i) {
    if (raw.paletted) {
      const uint8_t v = raw.pixels[i];
      // A PNG palette may have fewer than 256 entries, so a pixel can point past its end. Size and
      // some pixels of the picture are already overwritten by then.
      if (v >= raw.plte.size()) {
        error = "a pixel uses colour " + std::to_string(v) + " beyond the PNG's palette";
        return false;
      }
      const uint8_t alpha = v < raw.trns.size() ? raw.trns[v] : 0xFF;
      picture.opaque[i] = alpha >= 0x80;
      // Keeps the index when the PNG entry still has the stage's colour there. If stage colours 3
      // and 7 are equal, a pixel of 7 stays 7, where a search would give 3.
      picture.index[i] = raw.plte[v] == match.Colour(v) ? v : match.Index(raw.plte[v]);
    } else {
      const uint8_t* p = raw.pixels.data() + 4 * i;
      picture.opaque[i] = p[3] >= 0x80;
      picture.index[i] = match.Index({p[0], p[1], p[2]});
    }
    // Undrawn pixels all end as 0, so the hidden index Encode picked does not come back.
    if (!picture.opaque[i]) picture.index[i] = 0;
  }
  return true;
}

}  // namespace indexed_png
