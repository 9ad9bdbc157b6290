#pragma once

#include <cstdint>
#include <string>

#include "graphics/bitmap_font.h"
#include "kernel/game_view.h"

// A number drawn with a bitmap font, zero-filled to at least `digits` digits;
// it takes its value (an int32 or a float64) from ValueChanged broadcasts.
template <class T>
class NumberView : public GameView {
 public:
  explicit NumberView(StreamableInit init) : GameView(init), font_(streamableInit) {}
  NumberView(const Rect& rect, int32_t digits, const BitmapFont& font);
  NumberView(const NumberView& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  // Each kind copies itself: its class name is what the stream records.
  Object* Clone() const override = 0;

  std::string Text() const;
  T PeekValue() const { return value_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t digits_ = 0;
  T value_{};
  BitmapFont font_;
};

class GameInt : public NumberView<int32_t> {
 public:
  using NumberView::NumberView;
  Object* Clone() const override { return new GameInt(*this); }
};

// Shown in the stream's general format of six digits.
class GameDouble : public NumberView<double> {
 public:
  using NumberView::NumberView;
  Object* Clone() const override { return new GameDouble(*this); }
};
