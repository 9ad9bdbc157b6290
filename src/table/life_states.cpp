/*
 * The phases a LifeMeter steps through. They hold only their settings and keep the running hit
 * points and flash in the meter passed to them, because copied meters share the same phase
 * objects. Enter prepares the meter, Hit changes it, and IsOver is asked when the flash has run
 * out.
 */
#include "table/life_states.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/score_card.h"
#include "kernel/stage_host.h"
#include "table/life_meter.h"

void LifeState::PrintOn(std::ostream& os) const { os << NameOf(); }

NormalHP::NormalHP(int32_t hitPoints, int32_t scorePerHit, const SoundEffectTrack& hitSound)
    : hitPoints_(hitPoints), scorePerHit_(scorePerHit), hitSound_(hitSound) {}

void NormalHP::Enter(LifeMeter& meter) {
  meter.hitPoints = hitPoints_;
  meter.flash = 0;
}

void NormalHP::Hit(LifeMeter& meter, int32_t damage) {
  // A hit sets flash to 19, so further hits are ignored from 19 down to 13 and count again from
  // 12.
  if (meter.hitPoints <= 0 || meter.flash > LifeMeter::kVulnerableFlash) {
    return;
  }
  meter.hitPoints -= damage;
  ScoreCard& card = *ScoreCard::Current();
  card.AddScore(scorePerHit_);
  card.AddHits(1);
  StageHost::Current().PlaySound(hitSound_);
  // Must follow the subtraction, since Flash looks at the hit points that are left.
  Flash(meter);
}

void NormalHP::Flash(LifeMeter& meter) {
  if (meter.hitPoints < 1) {
    // A final hit skips the full flash: -1 has the meter ask IsOver at its next timer event.
    meter.flash = -1;
    return;
  }
  if (meter.flash == 0) {
    meter.Light();
  }
  meter.flash = LifeMeter::kFlashTicks;
}

bool NormalHP::IsOver(LifeMeter& meter) {
  // Asking also ends the flash: the light goes out and, if points are left, the meter rests at 0
  // until the next hit.
  meter.flash = 0;
  meter.Unlight();
  return meter.hitPoints < 1;
}

template <class Self, class IO>
void NormalHP::Fields(Self& self, IO& io) {
  StreamBase<LifeState>(self, io);
  io.Field(self.hitPoints_, "hitPoints");
  io.Field(self.scorePerHit_, "scorePerHit");
  io.Member(self.hitSound_, "hitSound");
}

void NormalHP::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void NormalHP::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

PlayHP::PlayHP(int32_t hitPoints, int32_t scorePerHit, const SoundEffectTrack& hitSound, const char* script)
    : NormalHP(hitPoints, scorePerHit, hitSound), script_(script) {}

void PlayHP::Enter(LifeMeter& meter) {
  NormalHP::Enter(meter);
  meter.PlayOnSelf(script_.Text());
}

// Has no shortcut for the last hit, so the phase ends only after the full 19 ticks; hits in that
// time are ignored because no points are left.
void PlayHP::Flash(LifeMeter& meter) {
  if (meter.flash == 0) {
    meter.Light();
  }
  meter.flash = LifeMeter::kFlashTicks;
}

template <class Self, class IO>
void PlayHP::Fields(Self& self, IO& io) {
  StreamBase<NormalHP>(self, io);
  io.Member(self.script_, "script");
}

void PlayHP::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void PlayHP::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void RockShield::Enter(LifeMeter& meter) {
  // The sequence's length serves as the countdown, without lighting the meter.
  meter.flash = meter.PlayOnSelf("Ready");
  // Without a "Ready" sequence the shield would hold for ever; it lasts no time.
  if (meter.flash < 1) {
    meter.flash = -1;
  }
}

void RockShield::Hit(LifeMeter&, int32_t) {}

// The meter asks only when the countdown has run out, and that is all this phase waits for.
bool RockShield::IsOver(LifeMeter&) { return true; }

REGISTER_STREAMABLE(NormalHP);
REGISTER_STREAMABLE(PlayHP);
REGISTER_STREAMABLE(RockShield);
