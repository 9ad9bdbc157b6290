#pragma once

#include <cstdint>

#include "foundation/object.h"
#include "graphics/bitmap_rep.h"

class Painter;

// A handle on a shared pixel store; flag bit 0 mirrors it left to right.
class Bitmap : public Object {
 public:
  static constexpr uint32_t kMirrored = 1;

  // Empty until ReadFrom fills it.
  Bitmap() = default;
  explicit Bitmap(StreamableInit) {}
  // A picture of that size without pixels.
  Bitmap(uint32_t width, uint32_t height);
  // Takes the one count a store made in code comes with.
  explicit Bitmap(BitmapRep* store) : store_(store) {}
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap() override;

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  // Draws with the bottom-left corner at (x, y) of the current frame, clipped
  // to the drawing pass.
  void DrawAt(int32_t x, int32_t y) const;
  // Hands the block to the painter; the caller has set the box and the piece.
  void DrawSelf(Painter* painter) const;

  uint32_t Width() const { return store_ ? store_->Width() : 0; }
  uint32_t Height() const { return store_ ? store_->Height() : 0; }
  uint32_t Flags() const { return flags_; }
  void SetFlags(uint32_t flags) { flags_ = flags; }
  const BitmapRep* Store() const { return store_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Release();

  BitmapRep* store_ = nullptr;
  uint32_t flags_ = 0;
};
