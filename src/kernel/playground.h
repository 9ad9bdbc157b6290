#pragma once

#include "kernel/game_group.h"

// The play field: it scrolls, keeps the performers that can be touched, paces
// time for its children and stops it while the game is paused.
class Playground : public GameGroup {
 public:
  static constexpr int32_t kMaxTicks = 6;

  explicit Playground(StreamableInit);
  explicit Playground(const Rect& rect);
  Playground(const Playground&) = delete;
  Playground& operator=(const Playground&) = delete;
  ~Playground() override;

  // Performers pass themselves: they carry the link.
  void Register(GameLink& performer);
  void Unregister(GameLink& performer);

  // Walks the performer list; Current() is nullptr past either end.
  class Cursor {
   public:
    Cursor(const Playground& playground, bool fromBack);
    GameLink* Current() const { return current_; }
    void Forward();
    void Back();

   private:
    const GameLink* head_;
    GameLink* current_;
  };

  // The visible part of the play field, in play-field coordinates.
  Rect PeekViewRect() const;
  Point PeekScroll() const { return scroll_; }
  // Answers the delta applied, clamped to the field.
  Point ScrollBy(Point delta);

  void Handle(MsgPkt& packet) override;
  void Draw(DrawTarget& pass) override;
  void Invalidate(Point pos, Point size) override;
  void DestroyAll() override;
  void BeginUpdate() override {}
  void EndUpdate() override {}
  Object* Clone() const override;

  // The play field of the stage being read or run; nullptr between stages.
  static Playground* Current();

 private:
  GameLink performers_;
  Point scroll_;
};
