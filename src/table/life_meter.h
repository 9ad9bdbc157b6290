#pragma once

#include <cstdint>

#include "foundation/list.h"
#include "foundation/reference_count.h"
#include "graphics/draw_context.h"
#include "kernel/game_decorator.h"

class LifeState;

// Gives its component a run of life phases and ends it when the last phase
// is over (or starts the phases again). Copies share the phase list.
class LifeMeter : public GameDecorator {
 public:
  // Lit ticks after a hit; a hit in the first 7 of them is ignored.
  static constexpr int32_t kFlashTicks = 19;
  static constexpr int32_t kVulnerableFlash = 12;

  explicit LifeMeter(StreamableInit init);
  // Takes the phases (LifeState objects) into a new shared list.
  LifeMeter(GameComponent* inner, List* phases, int32_t repeat);
  LifeMeter(const LifeMeter& other);
  ~LifeMeter() override;

  void OnCommand(CommandEvent* event) override;
  void OnPlay(PlayEventType* event) override;
  void OnTimer(TimerEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new LifeMeter(*this); }

  // What the phases work on.
  int32_t hitPoints = 0;
  int32_t flash = 0;
  void Light();
  void Unlight();
  // Plays a sequence on the meter; answers its length in ticks.
  int32_t PlayOnSelf(const char* name);

  LifeState* PeekPhase() const;
  int32_t PeekPhaseIndex() const { return cursor_; }
  int32_t PeekRepeat() const { return repeat_; }
  const RefCount<List>& PeekPhases() const { return phases_; }

 protected:
  void Hit(int32_t damage);

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Begin();
  void NextPhase();

  int32_t repeat_ = 0;
  HighLightContext highlight_;
  bool lit_ = false;
  // The current phase's place in the list; -1 before "Start".
  int32_t cursor_ = -1;
  RefCount<List> phases_;
};

// A meter that only a charged ball can hurt.
class LifeSpecial : public LifeMeter {
 public:
  explicit LifeSpecial(StreamableInit init) : LifeMeter(init) {}
  LifeSpecial(GameComponent* inner, List* phases, int32_t repeat) : LifeMeter(inner, phases, repeat) {}
  LifeSpecial(const LifeSpecial& other) = default;

  void OnCommand(CommandEvent* event) override;
  Object* Clone() const override { return new LifeSpecial(*this); }
};
