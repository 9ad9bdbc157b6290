#pragma once
// What both front-ends share: the key script, the tick limit, snapshots and
// the recording of the sound card's output. The window and the headless
// front-end differ in how they wait, show and play.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio_sink.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/picture.h"

namespace platform {

class FrontEnd : public AudioSink {
 public:
  FrontEnd(Machine& machine, Options options, std::vector<ScriptedKeys> keys);
  ~FrontEnd() override;

  // The program has nothing to do: snapshots and the tick limit are handled
  // here, then the front-end waits for the next tick or key.
  void Wait();
  // After each channel-0 interrupt: scripted keys that are due, then the
  // host's keys, go to the keyboard.
  void TimerInterrupt();
  // With --record: false when the file could not be opened for writing.
  bool Recording() const { return recorder_.IsOpen(); }
  // Holds the picture shown so far, so that the snapshot at exit shows the
  // program's last screen rather than the text mode it restores.
  void VideoModeChanging();
  // The exit path: snapshot and WAV file; false when one could not be written.
  bool Finish();

  void PlaySamples(const uint8_t* samples, size_t count, uint32_t rate) final;

 protected:
  virtual void WaitForHost() = 0;
  virtual void Output(const uint8_t* samples, size_t count, uint32_t rate) = 0;
  // Ends the program through the normal exit path.
  [[noreturn]] void Exit(int status);
  // Keys from the host (keyboard, gamepads, focus) wait for the next timer
  // interrupt, where a key script's keys arrive: the game sees them at the
  // same point of its run, so a recorded session plays back the same.
  void HostKeys(const std::vector<uint8_t>& bytes);

  Machine& machine_;
  const Options options_;

 private:
  void FeedDueKeys();
  void Give(const std::vector<uint8_t>& bytes);
  // The pictures asked for at `ticks` or before, not yet written.
  void WriteSnapshots(uint64_t ticks);

  std::vector<ScriptedKeys> keys_;
  size_t nextKey_ = 0;
  std::vector<uint8_t> hostKeys_;
  KeyRecorder recorder_;
  size_t nextSnapshot_ = 0;
  std::optional<Picture> held_;
  std::vector<uint8_t> recorded_;
  uint32_t recordedRate_ = 0;
  bool exiting_ = false;
};

}  // namespace platform
