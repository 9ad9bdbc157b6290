#pragma once

#include "kernel/game_view.h"

// The head of a group's child list; never handed out.
class GameSentinel : public GameComponent, public GameLink {
 public:
  GameSentinel() = default;
  GameSentinel(const GameSentinel&) = delete;
  GameSentinel& operator=(const GameSentinel&) = delete;

  void MoveBy(Point delta) override;
  uint32_t PeekMask() const override;
  Point PeekPosition() const override;
  void PeekLocation(int32_t& x, int32_t& y, int32_t& z) const override;
  Point PeekSize() const override;
  bool TestState(uint32_t bits) const override;
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override;
  void BeginUpdate() override;
  int32_t PeekUpdateLevel() const override;
  Point PeekAbsolutePosition() const override;
  Point LocalToAbsolute(Point p) const override;
  Point AbsoluteToLocal(Point p) const override { return p; }
  void MoveTo(Point p) override;
  GameView* PeekCore() const override;
  GameComponent* PeekOwner() const override;
  GameComponent* PeekUtmostSkin() const override;
  void SetState(uint32_t bits, bool on) override;
  void EndUpdate() override;
  void Rebase(Point origin) override;
  void SetOwner(GameComponent* owner) override;
  Object* Clone() const override;
};

// A component made of children, kept in depth order; it owns their utmost skins.
class GameGroup : public GameView {
 public:
  using ChildFunction = void (*)(GameComponent& child, void* argument);
  using ChildCondition = int (*)(GameComponent& child, void* argument);

  explicit GameGroup(StreamableInit);
  explicit GameGroup(const Rect& rect);
  // Deep-copies every child.
  GameGroup(const GameGroup& other);
  ~GameGroup() override;

  uint32_t PeekMask() const override { return mask_ | childrenMask_; }
  void AddInterest(uint32_t kinds) override;
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetState(uint32_t bits, bool on) override;
  void Handle(MsgPkt& packet) override;
  void Draw(DrawTarget& pass) override;
  void DisplayChanged(bool displayed) override;

  virtual void DestroyAll();
  // A rectangle of the group's area, in its coordinates, must be repainted.
  virtual void Invalidate(Point pos, Point size);

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  // Answers the component, or NILOBJECT when it is NILOBJECT or already owned.
  GameComponent* Add(GameComponent* component);
  // Answers the utmost skin of the component's core; detaches it when it is a child here.
  GameComponent* Remove(GameComponent* component);
  bool Destroy(GameComponent* component);
  void ForEach(ChildFunction function, void* argument);
  GameComponent* FirstThat(ChildCondition condition, void* argument);
  void Sort();
  void Fit();

  uint32_t PeekChildrenMask() const { return childrenMask_; }
  int32_t CountChildren() const;
  // Children front to back (first drawn first): Front(), then After(child) until nil.
  GameComponent* Front() const;
  GameComponent* Back() const;
  GameComponent* After(const GameComponent& child) const;
  GameComponent* Before(const GameComponent& child) const;

 protected:
  // Deletes every child's utmost skin without detaching them one by one.
  void DeleteChildren();

  uint32_t childrenMask_ = 0;
  GameSentinel children_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  GameComponent* SkinAt(GameLink* link) const;
};
