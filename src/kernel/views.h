/*
 * Views that show a bitmap, a colour, one of two bitmaps or nothing, placed by the rectangle given
 * to the base class. A view is either constructed with its contents or constructed from
 * StreamableInit and then filled by ReadFrom, so members hold only their defaults in between.
 */
#pragma once

#include "graphics/bitmap.h"
#include "kernel/game_view.h"

// A still picture.
class StillView : public GameView {
 public:
  explicit StillView(StreamableInit init) : GameView(init) {}
  StillView(const Rect& rect, const Bitmap& picture);
  StillView(const StillView& other) = default;

  void Draw(DrawTarget& pass) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  const Bitmap& PeekPicture() const { return picture_; }

 protected:
  Bitmap picture_;

 private:
  // Self is const when writing and non-const when reading, which lets one body serve both.
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// A rectangle of one colour; the low byte of the colour is the palette index.
class FillRectView : public GameView {
 public:
  explicit FillRectView(StreamableInit init) : GameView(init) {}
  FillRectView(const Rect& rect, int32_t colour);
  FillRectView(const FillRectView& other) = default;

  void Draw(DrawTarget& pass) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  int32_t PeekColour() const { return colour_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Streamed at full width, though drawing uses only the low byte: 0x1FF paints index 0xFF.
  int32_t colour_ = 0;
};

// A lamp that lights when a published value holds its threshold.
class ToggleView : public GameView {
 public:
  explicit ToggleView(StreamableInit init) : GameView(init) {}
  ToggleView(const Rect& rect, const Bitmap& off, const Bitmap& on, int32_t threshold);

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  bool IsLit() const { return lit_ != 0; }
  int32_t PeekThreshold() const { return threshold_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Also the amount taken from the published value when the lamp lights; an equal value is enough.
  int32_t threshold_ = 0;
  // Non-zero while lit, and streamed, so a lamp read back keeps its state.
  int32_t lit_ = 0;
  Bitmap offPicture_;
  Bitmap onPicture_;
};

// An invisible placeholder.
class TranslucentView : public GameView {
 public:
  explicit TranslucentView(StreamableInit init) : GameView(init) {}
  explicit TranslucentView(const Rect& rect);
  TranslucentView(const TranslucentView& other) = default;

  Object* Clone() const override;
};
