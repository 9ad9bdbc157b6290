/*
 * Wraps a component so that behaviour can be stacked around it without its owner noticing.
 * Questions and commands go inward until they reach the core, while Handle offers a packet to the
 * inner component first and to this decorator second, each according to its own mask. AddInterest
 * keeps the stored inner mask in step with what lies inside.
 */
#pragma once

#include "kernel/game_component.h"

// A skin around one inner component: forwards everything, adds behaviour
// for the packet kinds in its own mask. It owns the inner component.
class GameDecorator : public GameComponent {
 public:
  // Until ReadFrom has put a component inside, inner_ is NILOBJECT and no forwarding method may be
  // called.
  explicit GameDecorator(StreamableInit);
  // Takes ownership; inner must be a real component, since its mask is read at once.
  explicit GameDecorator(GameComponent* inner);
  // Deep-copies the other's inner component.
  GameDecorator(const GameDecorator& other);
  GameDecorator& operator=(const GameDecorator&) = delete;
  ~GameDecorator() override;

  void MoveBy(Point delta) override { inner_->MoveBy(delta); }
  uint32_t PeekMask() const override { return innerMask_ | ownMask_; }
  Point PeekPosition() const override { return inner_->PeekPosition(); }
  void PeekLocation(int32_t& x, int32_t& y, int32_t& z) const override { inner_->PeekLocation(x, y, z); }
  Point PeekSize() const override { return inner_->PeekSize(); }
  bool TestState(uint32_t bits) const override { return inner_->TestState(bits); }
  void AddInterest(uint32_t kinds) override;
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override { return inner_->NeedsCollide(); }
  void BeginUpdate() override { inner_->BeginUpdate(); }
  int32_t PeekUpdateLevel() const override { return inner_->PeekUpdateLevel(); }
  Point PeekAbsolutePosition() const override { return inner_->PeekAbsolutePosition(); }
  Point LocalToAbsolute(Point p) const override { return inner_->LocalToAbsolute(p); }
  Point AbsoluteToLocal(Point p) const override { return inner_->AbsoluteToLocal(p); }
  void MoveTo(Point p) override { inner_->MoveTo(p); }
  GameView* PeekCore() const override { return inner_->PeekCore(); }
  GameComponent* PeekOwner() const override { return inner_->PeekOwner(); }
  // Goes inward, not outward: the core stores its outermost skin, so every layer gives the same
  // answer.
  GameComponent* PeekUtmostSkin() const override { return inner_->PeekUtmostSkin(); }
  void SetState(uint32_t bits, bool on) override { inner_->SetState(bits, on); }
  void EndUpdate() override { inner_->EndUpdate(); }
  void Handle(MsgPkt& packet) override;
  void Rebase(Point origin) override { inner_->Rebase(origin); }
  void SetOwner(GameComponent* owner) override { inner_->SetOwner(owner); }

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekInner() const { return inner_; }

 protected:
  // Lets this decorator handle more packet kinds itself.
  void AddOwnMask(uint32_t kinds) { ownMask_ |= kinds; }

  GameComponent* inner_;
  // A copy of the inner mask. If the inner component gained a kind without AddInterest, Handle
  // would hold that kind back from it.
  uint32_t innerMask_ = 0;
  uint32_t ownMask_ = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
