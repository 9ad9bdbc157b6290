#pragma once

#include "audio/sound_effect_track.h"
#include "kernel/stage_host.h"

namespace shell {

// What the stages and their sound effects get from the program's services:
// the keyboard ring, the timer's count, the sound player and the registry.
class ServicesHost final : public StageHost, public SoundEffectResources {
 public:
  bool TakeKey(int32_t& scanCode, int32_t& pressed) override;
  uint32_t TickCount() override;
  void Wait() override;
  void PlayModule(std::ifstream& file, int32_t repeat) override;
  void FadeOut(int32_t steps) override;
  void PlaySound(const AudioTrack& track) override;
  void ClearResources() override;

  bool IsSilent() const override;
  Object* FindResource(const ObjString& name) override;
  void RegisterResource(const ObjString& name, Object* object) override;
};

}  // namespace shell
