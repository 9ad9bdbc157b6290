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
  uint32_t PeekMask() const override { return mask_; }
  Point PeekPosition() const override { return {x_, y_}; }
  void PeekLocation(int32_t& px, int32_t& py, int32_t& pz) const override;
  Point PeekSize() const override { return {width_, height_}; }
  bool TestState(uint32_t bits) const override { return (state_ & bits) == bits; }
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override;
  void BeginUpdate() override;
  int32_t PeekUpdateLevel() const override { return level_; }
  Point PeekAbsolutePosition() const override;
  Point LocalToAbsolute(Point p) const override;
  Point AbsoluteToLocal(Point p) const override;
  void MoveTo(Point p) override;
  GameView* PeekCore() const override;
  GameComponent* PeekOwner() const override { return owner_; }
  GameComponent* PeekUtmostSkin() const override { return skin_; }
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

  uint32_t PeekAttributes() const { return attributes_; }
  // Stage builders choose which views take part in collisions.
  void SetAttributes(uint32_t bits) { attributes_ = bits; }
  int32_t PeekSpare() const { return spare_; }
  // The depth, set directly: no redraw and no re-sort until the owner sorts.
  void SetZ(int32_t depth) { z_ = depth; }
  // The group a decorated chain was added with points here at its outermost skin.
  void SetSkin(GameComponent* outermost) { skin_ = outermost; }

 protected:
  // Position and size without any redraw; tells a fitting owner.
  void SetRect(const Rect& rect);

  uint32_t mask_ = 0;
  uint32_t attributes_ = 0;
  uint32_t state_ = Shown;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t z_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t spare_ = 0;
  GameComponent* skin_;
  GameComponent* owner_;
  DrawContext* contexts_ = nullptr;
  int32_t level_ = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
