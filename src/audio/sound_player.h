#pragma once

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>

#include "audio/audio_group.h"

class AudioTrack;

// The game's one sound player: everything audible is a track in its playing
// group. The main loop changes the group only while holding the lock; the
// tick service skips a tick that finds the lock taken.
class SoundPlayer {
 public:
  static constexpr int32_t kMinRate = 4000;
  static constexpr int32_t kMaxRate = 44100;

  // The rate is clamped to what the cards can do; flag has no effect (the
  // services pass 0).
  SoundPlayer(int32_t rate, int32_t flag);
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays file as a module song if its signature says it is one; the caller
  // keeps the file. Repeat < 0 plays forever, n > 0 plays n times.
  virtual void PlayModule(std::ifstream& file, int32_t repeat);
  // Plays an independent copy of track; the caller keeps its own.
  virtual void Play(const AudioTrack& track);
  virtual void PrintOn(std::ostream& os) const;
  // Fades everything playing now out over 4 × n mixed blocks.
  virtual void FadeOut(int32_t n);
  // The tick service's share: mix and hand over the next blocks.
  virtual void Update() = 0;
  virtual ~SoundPlayer();

  const AudioGroup& PeekPlaying() const { return *playing_; }
  static int32_t Rate() { return rate_; }
  static int32_t LockCount() { return lockCount_; }

  // Holds the lock for its lifetime.
  class Lock {
   public:
    Lock() { ++lockCount_; }
    ~Lock() { --lockCount_; }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  };

 protected:
  AudioGroup& Playing() { return *playing_; }

 private:
  std::unique_ptr<AudioGroup> playing_;
  static int32_t rate_;
  static int32_t lockCount_;
};
