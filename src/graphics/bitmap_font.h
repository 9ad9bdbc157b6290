/*
 * Splits a fixed-cell font into a counted rep with the glyphs and light handles that share it. A
 * handle without a rep answers 0 for the cell size, but Glyph needs one.
 */
#pragma once

#include <cstdint>

#include "foundation/object.h"
#include "graphics/bitmap.h"

// 256 glyph pictures of one cell size, shared by every font handle on it.
class BitmapFontRep : public Object {
 public:
  static constexpr int kGlyphs = 256;

  // Every glyph starts as an empty picture.
  explicit BitmapFontRep(StreamableInit);
  BitmapFontRep(int32_t cellWidth, int32_t cellHeight);

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  int32_t CellWidth() const { return cellWidth_; }
  int32_t CellHeight() const { return cellHeight_; }
  const Bitmap& Glyph(uint8_t code) const { return glyphs_[code]; }
  // Stores another handle on the same pixels, and every font sharing this rep sees the change.
  void SetGlyph(uint8_t code, const Bitmap& glyph) { glyphs_[code] = glyph; }

  int32_t Count() const { return count_; }
  void AddReference() { ++count_; }
  // Answers the count left. The rep does not delete itself, so the caller must do it at 0.
  int32_t RemoveReference() { return --count_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Starts at 0, so a new rep handed to one BitmapFont ends up with a count of 1.
  int32_t count_ = 0;
  int32_t cellWidth_ = 0;
  int32_t cellHeight_ = 0;
  Bitmap glyphs_[kGlyphs];
};

class BitmapFont : public Object {
 public:
  explicit BitmapFont(StreamableInit) {}
  explicit BitmapFont(BitmapFontRep* rep);
  BitmapFont(const BitmapFont& other);
  BitmapFont& operator=(const BitmapFont& other);
  ~BitmapFont() override;

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  int32_t CellWidth() const { return rep_ ? rep_->CellWidth() : 0; }
  int32_t CellHeight() const { return rep_ ? rep_->CellHeight() : 0; }
  // The cast keeps codes above 127 in range where char is signed: -23 becomes 233.
  const Bitmap& Glyph(char code) const { return rep_->Glyph(static_cast<uint8_t>(code)); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Share(BitmapFontRep* rep);
  void Release();

  BitmapFontRep* rep_ = nullptr;
};
