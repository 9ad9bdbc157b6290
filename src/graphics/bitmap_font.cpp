/*
 * Streams fixed-cell fonts and counts the handles that share one set of glyphs. BitmapFontRep
 * holds the cell size and the glyphs; BitmapFont points at it and pairs each Share with one
 * Release. The count is not streamed: BitmapFont::ReadFrom adds its own share to the rep the
 * stream gives.
 */
#include "graphics/bitmap_font.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("BMPFONTR");

REGISTER_STREAMABLE(BitmapFontRep);

namespace {

// Text drawing divides by the cell size and places cells with int32 sums.
constexpr int32_t kMaxCell = 32767;

}  // namespace

BitmapFontRep::BitmapFontRep(StreamableInit) : BitmapFontRep(0, 0) {}

BitmapFontRep::BitmapFontRep(int32_t cellWidth, int32_t cellHeight) : cellWidth_(cellWidth), cellHeight_(cellHeight) {
  // Gives each glyph a zero-size store of its own: the temporary holds one count, the assignment
  // makes it two, and the temporary's end leaves one.
  for (Bitmap& glyph : glyphs_) {
    glyph = Bitmap(0, 0);
  }
}

void BitmapFontRep::PrintOn(std::ostream& os) const { os << "The font point is " << cellWidth_ << cellHeight_; }

Object* BitmapFontRep::Clone() const {
  POSTCONDITION_AT(false, 67);
  return NILOBJECT;
}

template <class Self, class IO>
void BitmapFontRep::Fields(Self& self, IO& io) {
  io.Field(self.cellWidth_, "cellWidth");
  io.Field(self.cellHeight_, "cellHeight");
  // Checked before the glyphs are read, and just when reading: a writer's Self is const, so the
  // assignment below would not compile. A 0 by 16 cell is refused and becomes 1 by 1.
  if constexpr (IO::kReading) {
    if (!CHECK_TEXT(
            self.cellWidth_ > 0 && self.cellWidth_ <= kMaxCell && self.cellHeight_ > 0 && self.cellHeight_ <= kMaxCell,
            "cellWidth_ > 0 && cellWidth_ <= kMaxCell && cellHeight_ > 0 && cellHeight_ <= kMaxCell")) {
      // Only reached when the failure handler returned.
      self.cellWidth_ = self.cellHeight_ = 1;
    }
  }
  for (auto& glyph : self.glyphs_) {
    io.Member(glyph, "glyph");
  }
}

void BitmapFontRep::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void BitmapFontRep::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

BitmapFont::BitmapFont(BitmapFontRep* rep) { Share(rep); }

BitmapFont::BitmapFont(const BitmapFont& other) : Object(other) { Share(other.rep_); }

BitmapFont& BitmapFont::operator=(const BitmapFont& other) {
  // Without this test, assigning a handle that has the only share to itself would delete the rep
  // and then share it again.
  if (rep_ != other.rep_) {
    Release();
    Share(other.rep_);
  }
  return *this;
}

BitmapFont::~BitmapFont() { Release(); }

void BitmapFont::Share(BitmapFontRep* rep) {
  // Drops no earlier share, so rep_ must not hold a counted one at this point.
  rep_ = rep;
  if (rep_) {
    rep_->AddReference();
  }
}

void BitmapFont::Release() {
  if (rep_ && rep_->RemoveReference() < 1) {
    delete rep_;
  }
  rep_ = nullptr;
}

void BitmapFont::PrintOn(std::ostream& os) const {
  if (rep_) {
    os << *rep_;
  }
}

Object* BitmapFont::Clone() const { return new BitmapFont(*this); }

template <class Self, class IO>
void BitmapFont::Fields(Self& self, IO& io) {
  io.SharedReference(self.rep_, "rep");
}

void BitmapFont::ReadFrom(ObjectInput& in) {
  Release();
  Fields(*this, in);
  // A fallback only reached when the failure handler returned.
  Share(CHECK_TEXT(rep_ != nullptr, "rep != nullptr") ? rep_ : new BitmapFontRep(1, 1));
}

void BitmapFont::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
