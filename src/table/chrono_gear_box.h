#pragma once

#include "kernel/game_decorator.h"

// Scales time for everything inside it: a SetTimeRatio command sets the ratio.
class ChronoGearBox : public GameDecorator {
 public:
  explicit ChronoGearBox(StreamableInit init) : GameDecorator(init) {}
  explicit ChronoGearBox(GameComponent* inner);
  ChronoGearBox(const ChronoGearBox& other) = default;

  void OnCommand(CommandEvent* event) override;
  void OnPlay(PlayEventType* event) override;
  void Handle(MsgPkt& packet) override;

  Object* Clone() const override { return new ChronoGearBox(*this); }

  double PeekRatio() const { return ratio_; }

 private:
  double ratio_ = 1.0;
  double carry_ = 0.0;
};
