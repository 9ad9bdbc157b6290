#pragma once

#include "kernel/game_component.h"

class DrawContext;
class DrawTarget;

// The core of every decorator chain: a place, a size, state bits and the
// redraw protocol.
class GameView : public GameComponent, public GameLink {
 public:
  explicit GameView(StreamableInit);
  explicit GameView(const Rect& rect);
  GameView(const GameView& other);
  GameView& operator=(const GameView&) = delete;
  ~GameView() override = default;

  void MoveBy(Point delta) override;
  uint32_t PeekMask() const override { return mask; }
  Point PeekPosition() const override { return {x, y}; }
  void PeekLocation(int32_t& px, int32_t& py, int32_t& pz) const override;
  Point PeekSize() const override { return {width, height}; }
  bool TestState(uint32_t bits) const override { return (state & bits) == bits; }
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override;
  void BeginUpdate() override;
  int32_t PeekUpdateLevel() const override { return level; }
  Point PeekAbsolutePosition() const override;
  Point LocalToAbsolute(Point p) const override;
  Point AbsoluteToLocal(Point p) const override;
  void MoveTo(Point p) override;
  GameView* PeekCore() const override;
  GameComponent* PeekOwner() const override { return _owner; }
  GameComponent* PeekUtmostSkin() const override { return skin; }
  void SetState(uint32_t bits, bool on) override;
  void EndUpdate() override;
  void Rebase(Point origin) override;
  void SetOwner(GameComponent* owner) override;

  virtual void Draw(DrawTarget& pass);
  virtual void DisplayChanged(bool displayed);

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  void Reshape(const Rect& rect);
  void AddContext(DrawContext* context);
  void RemoveContext(DrawContext* context);
  void DrawClipped(DrawTarget& pass);

  uint32_t PeekAttributes() const { return attributes; }
  // Stage builders choose which views take part in collisions.
  void SetAttributes(uint32_t bits) { attributes = bits; }
  int32_t PeekSpare() const { return spare; }
  // The depth, set directly: no redraw and no re-sort until the owner sorts.
  void SetZ(int32_t depth) { z = depth; }
  // The group a decorated chain was added with points here at its outermost skin.
  void SetSkin(GameComponent* outermost) { skin = outermost; }

 protected:
  // Position and size without any redraw; tells a fitting owner.
  void SetRect(const Rect& rect);

  uint32_t mask = 0;
  uint32_t attributes = 0;
  uint32_t state = Shown;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t spare = 0;
  GameComponent* skin;
  GameComponent* _owner;
  DrawContext* contexts = nullptr;
  int32_t level = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
