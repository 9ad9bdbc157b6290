#pragma once

#include "kernel/game_component.h"

// A skin around one inner component: forwards everything, adds behaviour
// for the packet kinds in its own mask. It owns the inner component.
class GameDecorator : public GameComponent {
 public:
  explicit GameDecorator(StreamableInit);
  explicit GameDecorator(GameComponent* inner);
  // Deep-copies the other's inner component.
  GameDecorator(const GameDecorator& other);
  GameDecorator& operator=(const GameDecorator&) = delete;
  ~GameDecorator() override;

  void MoveBy(Point delta) override { inner->MoveBy(delta); }
  uint32_t PeekMask() const override { return innerMask | ownMask; }
  Point PeekPosition() const override { return inner->PeekPosition(); }
  void PeekLocation(int32_t& x, int32_t& y, int32_t& z) const override { inner->PeekLocation(x, y, z); }
  Point PeekSize() const override { return inner->PeekSize(); }
  bool TestState(uint32_t bits) const override { return inner->TestState(bits); }
  void AddInterest(uint32_t kinds) override;
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override { return inner->NeedsCollide(); }
  void BeginUpdate() override { inner->BeginUpdate(); }
  int32_t PeekUpdateLevel() const override { return inner->PeekUpdateLevel(); }
  Point PeekAbsolutePosition() const override { return inner->PeekAbsolutePosition(); }
  Point LocalToAbsolute(Point p) const override { return inner->LocalToAbsolute(p); }
  Point AbsoluteToLocal(Point p) const override { return inner->AbsoluteToLocal(p); }
  void MoveTo(Point p) override { inner->MoveTo(p); }
  GameView* PeekCore() const override { return inner->PeekCore(); }
  GameComponent* PeekOwner() const override { return inner->PeekOwner(); }
  GameComponent* PeekUtmostSkin() const override { return inner->PeekUtmostSkin(); }
  void SetState(uint32_t bits, bool on) override { inner->SetState(bits, on); }
  void EndUpdate() override { inner->EndUpdate(); }
  void Handle(MsgPkt& packet) override;
  void Rebase(Point origin) override { inner->Rebase(origin); }
  void SetOwner(GameComponent* owner) override { inner->SetOwner(owner); }

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekInner() const { return inner; }

 protected:
  // Lets this decorator handle more packet kinds itself.
  void AddOwnMask(uint32_t kinds) { ownMask |= kinds; }

  GameComponent* inner;
  uint32_t innerMask = 0;
  uint32_t ownMask = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
