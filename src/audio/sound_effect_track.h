#pragma once

#include "audio/audio_track.h"
#include "audio/sample_buffer.h"
#include "foundation/obj_string.h"

// What the program's services lend to sound effect tracks read from a stage:
// whether any card plays, and the registry through which the tracks of one
// stage file share each sample file by name.
class SoundEffectResources {
 public:
  virtual bool IsSilent() const = 0;
  virtual Object* FindResource(const ObjString& name) = 0;
  virtual void RegisterResource(const ObjString& name, Object* object) = 0;

 protected:
  ~SoundEffectResources() = default;
};

// One sampled sound: a shared sample file and a play position in it.
class SoundEffectTrack : public AudioTrack {
 public:
  // Loads the whole file; a file that cannot be opened is reported.
  explicit SoundEffectTrack(const char* fileName);
  explicit SoundEffectTrack(StreamableInit);
  SoundEffectTrack(const SoundEffectTrack& other);
  SoundEffectTrack& operator=(const SoundEffectTrack& other);
  ~SoundEffectTrack() override;

  // Installed by the program's services before any stage is read.
  static void SetResources(SoundEffectResources* resources) { resources_ = resources; }

  bool IsEqual(const Object& other) const override;
  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  uint32_t PeekStep() const { return step_; }
  const ObjString& PeekName() const { return name_; }
  int32_t PeekShareCount() const { return sample_->Count(); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Shares sample with step and stands at its first sample.
  void Share(SampleBuffer* sample, uint32_t step);

  uint32_t step_ = 0;
  uint32_t position_ = 0;
  uint32_t fraction_ = 0;  // in its upper 16 bits
  uint32_t end_ = 0;
  SampleBuffer* sample_ = nullptr;
  ObjString name_;

  static SoundEffectResources* resources_;
};
