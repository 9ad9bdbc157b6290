#pragma once

#include <cstdint>
#include <fstream>

class AudioTrack;

// What the stage loop takes from the program around it: the keyboard ring,
// the timer's tick count, the sound player and the resource registry. The
// program installs one before a stage runs.
class StageHost {
 public:
  virtual ~StageHost() = default;

  // Takes one waiting key (read with interrupts disabled); false when none waits.
  virtual bool TakeKey(int32_t& scanCode, int32_t& pressed) = 0;
  virtual uint32_t TickCount() = 0;
  // Nothing to do until the next tick or key.
  virtual void Wait() = 0;
  virtual void PlayModule(std::ifstream& file, int32_t repeat) = 0;
  virtual void FadeOut(int32_t steps) = 0;
  // Plays a copy of track; the caller keeps its own. A host without a sound
  // card hears nothing.
  virtual void PlaySound(const AudioTrack&) {}
  // Empties the registry of resources shared while one stage file is read.
  virtual void ClearResources() = 0;
  // A timer packet's frame has been copied to the screen. Nothing by
  // default; a host that times the frames uses it.
  virtual void FrameShown() {}

  // The installed host; one that has no keys, no ticks and no sound until then.
  static StageHost& Current();
  // Answers the host it replaces; nullptr puts back the silent one.
  static StageHost* Install(StageHost* host);
};
