#pragma once

#include "audio/audio_track.h"
#include "audio/software_wave_table.h"

// One decoded pattern cell.
struct ModuleNote {
  uint16_t period;     // Amiga period, 0 = no note
  uint8_t instrument;  // 1..31, 0 = none
  uint8_t effect;
  uint8_t parameter;
};

// The effect numbers of a cell.
enum ModuleEffect : uint8_t {
  kArpeggio = 0x0,
  kPortamentoUp = 0x1,
  kPortamentoDown = 0x2,
  kTonePortamento = 0x3,
  kVibrato = 0x4,
  kTonePortamentoVolumeSlide = 0x5,
  kVibratoVolumeSlide = 0x6,
  kTremolo = 0x7,
  kPanning = 0x8,
  kSampleOffset = 0x9,
  kVolumeSlide = 0xA,
  kPositionJump = 0xB,
  kSetVolume = 0xC,
  kPatternBreak = 0xD,
  kExtended = 0xE,
  kSetSpeed = 0xF,
};

// One channel of a module song: an instrument played at a 16.16 step, its
// volume, and the effect that runs on the ticks between rows.
class ModuleTrack : public AudioTrack {
 public:
  ModuleTrack() = default;

  // Takes this channel's cell of a new row. Answers false when the cell names
  // an instrument the song does not have; the rest of the cell is then void.
  bool TakeCell(const ModuleNote& note, const SoftwareWaveTable& table, int32_t speed, float loudness);
  // The per-tick routine, once per tick between rows.
  void RunTickEffect();

  void Fade(float fraction) override;
  // A channel never ends by itself: answers 1.
  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  // Channels belong to their song, which is never copied or stored.
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekVolume() const { return volume_; }
  int32_t PeekStep() const { return step_; }
  bool IsSounding() const { return instrument_ != nullptr && sounding_; }

 private:
  enum class Routine : uint8_t { None, Arpeggio, PitchUp, PitchDown, Vibrato, VolumeSlide };

  void ApplyEffect(uint8_t effect, uint8_t parameter, int32_t oldStep, int32_t speed, float loudness);
  // Each answers true when its work is done and it should stop.
  bool Run(Routine routine);
  bool PitchUp();
  bool PitchDown();
  bool Vibrato();
  bool Arpeggio();
  bool VolumeSlide();
  Routine TowardsLimit() const;

  int32_t volume_ = 0;
  int32_t step_ = 0;
  uint32_t position_ = 0;
  uint32_t fraction_ = 0;  // in its upper 16 bits
  bool sounding_ = false;  // position names a byte to play
  const WaveInstrument* instrument_ = nullptr;
  Routine tickEffect_ = Routine::None;
  Routine second_ = Routine::None;  // runs after a volume slide
  int32_t limit_ = 0;
  int32_t slideSpeed_ = 0;
  int32_t volumeSlide_ = 0;
  int32_t arpeggioInterval_ = 0;
  int32_t arpeggioCountdown_ = 0;
  int32_t arpeggioIndex_ = 0;
  int32_t arpeggioSteps_[3] = {};
  int32_t vibratoPhase_ = 0;
  int32_t vibratoSpeed_ = 0;
  int32_t vibratoDepth_ = 0;
};
