#pragma once

#include <cstdint>
#include <string>

#include "graphics/bitmap_font.h"
#include "kernel/game_view.h"

// A number drawn with a bitmap font, zero-filled to a width of digits; it
// takes its value from code-17 broadcasts.
class GameInt : public GameView {
 public:
  explicit GameInt(StreamableInit init) : GameView(init), font(streamableInit) {}
  GameInt(const Rect& rect, int32_t width, const BitmapFont& font);
  GameInt(const GameInt& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  std::string Text() const;
  int32_t PeekValue() const { return value; }

 private:
  int32_t width = 0;
  int32_t value = 0;
  BitmapFont font;
};

// The same for a float64, in the stream's general format of six digits.
class GameDouble : public GameView {
 public:
  explicit GameDouble(StreamableInit init) : GameView(init), font(streamableInit) {}
  GameDouble(const Rect& rect, int32_t width, const BitmapFont& font);
  GameDouble(const GameDouble& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  std::string Text() const;
  double PeekValue() const { return value; }

 private:
  int32_t width = 0;
  double value = 0.0;
  BitmapFont font;
};
