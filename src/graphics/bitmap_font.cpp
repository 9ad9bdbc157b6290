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
  for (Bitmap& glyph : glyphs_) {
    glyph = Bitmap(0, 0);
  }
}

void BitmapFontRep::PrintOn(std::ostream& os) const { os << "The font point is " << cellWidth_ << cellHeight_; }

Object* BitmapFontRep::Clone() const {
  POSTCONDITION_AT(false, 67);
  return NILOBJECT;
}

void BitmapFontRep::ReadFrom(ObjectInput& in) {
  Object::ReadFrom(in);
  in.Field(cellWidth_, "cellWidth");
  in.Field(cellHeight_, "cellHeight");
  if (!CHECK(cellWidth_ > 0 && cellWidth_ <= kMaxCell && cellHeight_ > 0 && cellHeight_ <= kMaxCell)) {
    // Only reached when the failure handler returned.
    cellWidth_ = cellHeight_ = 1;
  }
  for (Bitmap& glyph : glyphs_) {
    in.Member(glyph, "glyph");
  }
}

void BitmapFontRep::WriteTo(ObjectOutput& out) const {
  Object::WriteTo(out);
  out.Field(cellWidth_, "cellWidth");
  out.Field(cellHeight_, "cellHeight");
  for (const Bitmap& glyph : glyphs_) {
    out.Member(glyph, "glyph");
  }
}

BitmapFont::BitmapFont(BitmapFontRep* rep) { Share(rep); }

BitmapFont::BitmapFont(const BitmapFont& other) : Object(other) { Share(other.rep_); }

BitmapFont& BitmapFont::operator=(const BitmapFont& other) {
  if (rep_ != other.rep_) {
    Release();
    Share(other.rep_);
  }
  return *this;
}

BitmapFont::~BitmapFont() { Release(); }

void BitmapFont::Share(BitmapFontRep* rep) {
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

void BitmapFont::ReadFrom(ObjectInput& in) {
  Object::ReadFrom(in);
  Release();
  BitmapFontRep* rep = dynamic_cast<BitmapFontRep*>(in.ReadShared("rep"));
  // A fallback only reached when the failure handler returned.
  Share(CHECK(rep != nullptr) ? rep : new BitmapFontRep(1, 1));
}

void BitmapFont::WriteTo(ObjectOutput& out) const {
  Object::WriteTo(out);
  out.WriteObject(rep_ ? static_cast<const Object*>(rep_) : NILOBJECT, "rep");
}
