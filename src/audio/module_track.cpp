/*
 * Plays one channel by stepping through an instrument's bytes at a fixed-point rate and adding
 * them, scaled by volume, to the accumulator. TakeCell sets instrument, pitch and effect at a row;
 * RunTickEffect then bends step_ or volume_ on later ticks, and Mix uses whatever values stand at
 * that moment. A routine answering true is switched off. Slide speed, limit and the vibrato
 * settings outlive the row, because later cells may continue them.
 */
#include "audio/module_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "audio/module_mix.h"
#include "audio/software_player.h"
#include "foundation/report.h"

REPORT_SOURCE("MODTRACK");

namespace {

// Steps of 0..15 semitones up, for the arpeggio.
const double* SemitoneTable() {
  static const auto table = [] {
    std::array<double, 16> t{};
    for (int32_t n = 0; n < 16; ++n) t[n] = std::pow(1.059463094, n);
    return t;
  }();
  return table.data();
}

constexpr int32_t kVibratoHalf[32] = {0,   24,  49,  74,  97,  120, 141, 161, 180, 197, 212, 224, 235, 244, 250, 253,
                                      255, 253, 250, 244, 235, 224, 212, 197, 180, 161, 141, 120, 97,  74,  49,  24};

// Phase must stay within 0..63; the second half mirrors the first below zero, so phase 40 gives
// -180, the negative of entry 8.
int32_t VibratoAt(int32_t phase) { return phase < 32 ? kVibratoHalf[phase] : -kVibratoHalf[phase - 32]; }

int32_t K() { return SoftwarePlayer::PeriodConstant(); }

// The mixer steps at most one period of 1 per sample; an arpeggio repeated row
// after row would otherwise raise the pitch past anything an int can hold.
int32_t Pitch(double step) { return static_cast<int32_t>(std::min(step, static_cast<double>(K()))); }

}  // namespace

bool ModuleTrack::TakeCell(const ModuleNote& note, const SoftwareWaveTable& table, int32_t speed, float loudness) {
  if (note.instrument != 0) {
    instrument_ = note.instrument <= SoftwareWaveTable::kInstruments ? table.At(note.instrument - 1) : nullptr;
    // With no instrument the channel is silent until a later cell names one the song has.
    if (instrument_ == nullptr) return false;
    // Capped before scaling: a volume of 48 at loudness 0.5 starts at 24. A cell without an
    // instrument number keeps the current volume.
    volume_ = static_cast<int32_t>(std::min<int32_t>(instrument_->volume, 64) * loudness);
  }
  // Tone portamento needs the pitch from before this note to glide from.
  const int32_t oldStep = step_;
  if (note.period != 0) {
    step_ = K() / note.period;
    position_ = 0;
    fraction_ = 0;
    sounding_ = true;
  }
  // An effect lasts for its own row only, but the pitch and volume it reached remain.
  tickEffect_ = Routine::None;
  if (note.effect != 0 || note.parameter != 0) {
    ApplyEffect(note.effect, note.parameter, oldStep, speed, loudness);
  }
  return true;
}

void ModuleTrack::ApplyEffect(uint8_t effect, uint8_t parameter, int32_t oldStep, int32_t speed, float loudness) {
  const int32_t x = parameter >> 4;
  const int32_t y = parameter & 0x0F;
  // The upper digit wins: 0x30 and 0x32 both slide up by 3, while 0x04 slides down by 4.
  const int32_t slide = x != 0 ? x : -y;
  switch (effect) {
    case kArpeggio:
      // Ticks per pitch in 16.16, a third of the row each: speed 6 gives 131072, two ticks.
      arpeggioInterval_ = static_cast<int32_t>(speed / 3.0 * 65536.0);
      arpeggioCountdown_ = arpeggioInterval_;
      arpeggioIndex_ = 0;
      arpeggioSteps_[0] = step_;
      arpeggioSteps_[1] = Pitch(step_ * SemitoneTable()[x]);
      arpeggioSteps_[2] = Pitch(step_ * SemitoneTable()[y]);
      tickEffect_ = Routine::Arpeggio;
      break;
    case kPortamentoUp:
      limit_ = K();
      slideSpeed_ = parameter;
      tickEffect_ = Routine::PitchUp;
      break;
    case kPortamentoDown:
      limit_ = 1;
      slideSpeed_ = parameter;
      tickEffect_ = Routine::PitchDown;
      break;
    case kTonePortamento:
      // Without a new note the target is the current pitch: nothing moves.
      limit_ = step_;
      step_ = oldStep;
      if (parameter != 0) slideSpeed_ = parameter;
      tickEffect_ = TowardsLimit();
      // The first slide step happens on the row's own tick, not one tick later.
      RunTickEffect();
      break;
    case kVibrato:
      // The centre of the swing. Each step is computed from it rather than from step_, so the
      // pitch does not drift.
      limit_ = step_;
      vibratoPhase_ = 0;
      if (y != 0) vibratoDepth_ = y;
      if (x != 0) vibratoSpeed_ = x;
      tickEffect_ = Routine::Vibrato;
      RunTickEffect();
      break;
    case kTonePortamentoVolumeSlide:
      volumeSlide_ = static_cast<int32_t>(slide * loudness);
      tickEffect_ = Routine::VolumeSlide;
      // Resumes the glide with the limit and speed left by an earlier cell.
      second_ = TowardsLimit();
      break;
    case kVibratoVolumeSlide:
      volumeSlide_ = slide;
      tickEffect_ = Routine::VolumeSlide;
      // Phase and centre are left alone, so the swing continues where it was.
      second_ = Routine::Vibrato;
      break;
    case kSampleOffset:
      // Parameter 0x10 starts at byte 4096. An offset past the end is caught by Mix before it
      // reads.
      position_ = 256u * parameter;
      fraction_ = 0;
      sounding_ = true;
      break;
    case kVolumeSlide:
      volumeSlide_ = slide;
      tickEffect_ = Routine::VolumeSlide;
      // Clears a routine that an earlier combined effect may have left behind.
      second_ = Routine::None;
      break;
    case kSetVolume:
      volume_ = std::min<int32_t>(parameter, 64);
      break;
    default:  // tremolo, panning and the extended effects do nothing here; jumps, breaks and speed belong to the song
      break;
  }
}

ModuleTrack::Routine ModuleTrack::TowardsLimit() const {
  if (step_ < limit_) return Routine::PitchUp;
  if (step_ > limit_) return Routine::PitchDown;
  return Routine::None;
}

void ModuleTrack::RunTickEffect() {
  if (tickEffect_ == Routine::VolumeSlide) {
    if (VolumeSlide()) {
      tickEffect_ = Routine::None;
      return;
    }
    // A finished second routine is dropped while the volume slide goes on alone.
    if (Run(second_)) second_ = Routine::None;
    return;
  }
  if (Run(tickEffect_)) tickEffect_ = Routine::None;
}

bool ModuleTrack::Run(Routine routine) {
  switch (routine) {
    case Routine::Arpeggio:
      return Arpeggio();
    case Routine::PitchUp:
      return PitchUp();
    case Routine::PitchDown:
      return PitchDown();
    case Routine::Vibrato:
      return Vibrato();
    case Routine::VolumeSlide:
      return VolumeSlide();
    case Routine::None:
      break;
  }
  return false;
}

// A channel that has never had a note has no pitch to slide from.
bool ModuleTrack::PitchUp() {
  if (step_ <= 0) return true;
  // Slides are linear in the period, not in the step: period 428 at speed 4 becomes 424, and the
  // step is derived from that again.
  const int32_t period = K() / step_ - slideSpeed_;
  // Periods never go below 1: a slide that would get there stops at its limit.
  if (period < 1) {
    step_ = limit_;
    return true;
  }
  step_ = K() / period;
  if (step_ < limit_) return false;
  step_ = limit_;
  return true;
}

bool ModuleTrack::PitchDown() {
  if (step_ <= 0) return true;
  const int32_t period = std::max(K() / step_ + slideSpeed_, 1);
  step_ = K() / period;
  if (step_ > limit_) return false;
  step_ = limit_;
  return true;
}

bool ModuleTrack::Vibrato() {
  // The factor 0.00390625 is 1/256, so depth 15 at the peak of 255 raises the pitch by about 5.5
  // percent.
  step_ = Pitch(limit_ * std::pow(1.003616666, VibratoAt(vibratoPhase_) * vibratoDepth_ * 0.00390625));
  vibratoPhase_ = (vibratoPhase_ + vibratoSpeed_) & 63;
  return false;
}

bool ModuleTrack::Arpeggio() {
  arpeggioCountdown_ -= 65536;
  if (arpeggioCountdown_ < 1) {
    // Adding the interval to what is left keeps fractions of a tick. At speed 4 the interval is
    // 87381, and the changes fall on the second and third tick after the row.
    arpeggioIndex_ = arpeggioIndex_ == 2 ? 0 : arpeggioIndex_ + 1;
    step_ = arpeggioSteps_[arpeggioIndex_];
    arpeggioCountdown_ += arpeggioInterval_;
  }
  return false;
}

bool ModuleTrack::VolumeSlide() {
  volume_ += volumeSlide_;
  if (volumeSlide_ <= 0 && volume_ < 1) {
    volume_ = 0;
    return true;
  }
  if (volumeSlide_ > 0 && volume_ > 63) {
    volume_ = 64;
    return true;
  }
  return false;
}

void ModuleTrack::Fade(float fraction) {
  volume_ = std::max(static_cast<int32_t>(volume_ - volume_ * fraction), 0);
  // The running slide shrinks with the volume, so it keeps its proportion to the faded level.
  volumeSlide_ = static_cast<int32_t>(volumeSlide_ - volumeSlide_ * fraction);
}

int32_t ModuleTrack::Mix(int16_t* accumulator, int32_t count) {
  if (!IsSounding()) return 1;
  const int8_t* row = SoftwarePlayer::VolumeRow(std::clamp(volume_, 0, 64));
  const uint8_t* data = instrument_->data.data();
  const uint64_t step = static_cast<uint32_t>(step_);
  const uint64_t loopEnd = uint64_t{instrument_->loopEnd} << 16;
  // Position and fraction as one 48.16 number: adding the step carries the
  // fraction into the position exactly as separate 16.16 halves would.
  uint64_t at = uint64_t{position_} << 16 | fraction_ >> 16;
  while (count > 0) {
    // Tested before any read, since a sample offset or a change of instrument can leave the
    // position past the end.
    if (at >= loopEnd) {
      if (!instrument_->loops) {
        sounding_ = false;  // silent until the next note
        break;
      }
      // The overshoot past the loop end is dropped; the fraction stays.
      at = uint64_t{instrument_->loopStart} << 16 | (at & 0xFFFF);
    }
    // The samples before the loop end, mixed without looking for it;
    // unrolled so that the lookups of several samples overlap.
    const uint64_t before = step == 0 ? count : (loopEnd - at + step - 1) / step;
    const auto n = static_cast<int32_t>(std::min<uint64_t>(before, static_cast<uint64_t>(count)));
    int32_t i = 0;
    if (step <= kWideMixLargestStep) {
      // This advances `at` itself, so the loop below only finishes the samples from i on.
      i = MixSixteens(accumulator, n, data, static_cast<uint32_t>(instrument_->data.size()), at,
                      static_cast<uint32_t>(step), std::clamp(volume_, 0, 64));
    }
#pragma GCC unroll 8
    for (; i < n; ++i) {
      accumulator[i] = static_cast<int16_t>(accumulator[i] + row[data[at >> 16]]);
      at += step;
    }
    accumulator += n;
    count -= n;
  }
  position_ = static_cast<uint32_t>(at >> 16);
  // The cast drops the position bits and leaves the fraction in the upper half, where the next
  // call expects it.
  fraction_ = static_cast<uint32_t>(at << 16);
  return 1;
}

void ModuleTrack::PrintOn(std::ostream& os) const { os << "One Module Track\n"; }

Object* ModuleTrack::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void ModuleTrack::ReadFrom(ObjectInput&) { POSTCONDITION_AT(false, 464); }

void ModuleTrack::WriteTo(ObjectOutput&) const { POSTCONDITION_AT(false, 503); }
