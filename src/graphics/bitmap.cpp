/*
 * Manages counted handles on a shared pixel store and draws them. Copies share the store but carry
 * their own flags, and the last handle to let go deletes it. Drawing sets the mirror state first,
 * even when the bit is clear, so that an earlier picture's setting does not carry over.
 */
#include "graphics/bitmap.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/draw_target.h"
#include "graphics/painter.h"

REPORT_SOURCE("BITMAP");

REGISTER_STREAMABLE(Bitmap);

// The new store already carries this handle's count, so none is added.
Bitmap::Bitmap(uint32_t width, uint32_t height) : store_(new Translucentmap(width, height)) {}

Bitmap::Bitmap(const Bitmap& other) : Object(other), store_(other.store_), flags_(other.flags_) {
  if (store_) {
    store_->AddReference();
  }
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  flags_ = other.flags_;
  if (store_ != other.store_) {
    if (other.store_) {
      other.store_->AddReference();
    }
    Release();
    store_ = other.store_;
  }
  return *this;
}

Bitmap::~Bitmap() { Release(); }

void Bitmap::Release() {
  if (store_ && store_->RemoveReference() < 1) {
    delete store_;
  }
  store_ = nullptr;
}

void Bitmap::PrintOn(std::ostream&) const {}

Object* Bitmap::Clone() const { return new Bitmap(*this); }

template <class Self, class IO>
void Bitmap::Fields(Self& self, IO& io) {
  io.Field(self.flags_, "flags");
  io.SharedReference(self.store_, "store");
}

void Bitmap::ReadFrom(ObjectInput& in) {
  // The old share goes first, since reading overwrites store_.
  Release();
  Fields(*this, in);
  if (!CHECK(store_ != nullptr)) {
    // Only reached when the failure handler returned.
    store_ = new Translucentmap(0, 0);
    // The fallback store comes with its one count; adding another would keep it from being
    // deleted.
    return;
  }
  store_->AddReference();
}

void Bitmap::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void Bitmap::DrawSelf(Painter* painter) const {
  Painter::SetMirror(flags_ & kMirrored);
  store_->DrawOn(painter);
}

void Bitmap::DrawAt(int32_t x, int32_t y) const {
  DrawTarget* target = DrawTarget::Current();
  Frame* frame = DrawTarget::CurrentFrame();
  if (!target || !frame || !store_) {
    return;
  }
  Painter::SetMirror(flags_ & kMirrored);
  x += frame->rect.x0;
  y += frame->rect.y0;
  // With the frame's corner at (10, 20), DrawAt(5, 6) of an 8 by 4 picture gives {15, 26, 23, 30}.
  const Rect box{x, y, x + static_cast<int32_t>(Width()), y + static_cast<int32_t>(Height())};
  for (bool more = target->FirstPiece(box); more; more = target->NextPiece()) {
    store_->DrawOn(frame->painter);
  }
}
