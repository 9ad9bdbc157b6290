#pragma once

#include <cstdint>

#include "audio/sound_effect_track.h"
#include "foundation/obj_string.h"
#include "foundation/object.h"

class LifeMeter;

// One phase of a life meter.
class LifeState : public Object {
 public:
  virtual void Hit(LifeMeter& meter, int32_t damage) = 0;
  // Asked when the meter's flash runs out; true moves on to the next phase.
  virtual bool IsOver(LifeMeter& meter) = 0;
  virtual void Enter(LifeMeter& meter) = 0;

  void PrintOn(std::ostream& os) const override;

 protected:
  LifeState() = default;
  LifeState(const LifeState&) = default;
};

// Hit points that hits take away, each hit scoring, sounding and flashing.
class NormalHP : public LifeState {
 public:
  explicit NormalHP(StreamableInit) : hitSound_(streamableInit) {}
  NormalHP(int32_t hitPoints, int32_t scorePerHit, const SoundEffectTrack& hitSound);
  NormalHP(const NormalHP& other) = default;

  void Hit(LifeMeter& meter, int32_t damage) override;
  bool IsOver(LifeMeter& meter) override;
  void Enter(LifeMeter& meter) override;
  virtual void Flash(LifeMeter& meter);

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new NormalHP(*this); }

  int32_t PeekHitPoints() const { return hitPoints_; }
  int32_t PeekScorePerHit() const { return scorePerHit_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t hitPoints_ = 0;
  int32_t scorePerHit_ = 0;
  SoundEffectTrack hitSound_;
};

// Hit points with a sequence of their own; the last hit flashes in full.
class PlayHP : public NormalHP {
 public:
  explicit PlayHP(StreamableInit init) : NormalHP(init), script_(streamableInit) {}
  PlayHP(int32_t hitPoints, int32_t scorePerHit, const SoundEffectTrack& hitSound, const char* script);
  PlayHP(const PlayHP& other) = default;

  void Enter(LifeMeter& meter) override;
  void Flash(LifeMeter& meter) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new PlayHP(*this); }

  const ObjString& PeekScript() const { return script_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  ObjString script_;
};

// An invulnerable pause as long as the meter's "Ready" sequence.
class RockShield : public LifeState {
 public:
  RockShield() = default;
  explicit RockShield(StreamableInit) {}
  RockShield(const RockShield& other) = default;

  void Hit(LifeMeter& meter, int32_t damage) override;
  bool IsOver(LifeMeter& meter) override;
  void Enter(LifeMeter& meter) override;
  Object* Clone() const override { return new RockShield(*this); }
};
