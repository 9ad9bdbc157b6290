#pragma once

#include <vector>

#include "audio/audio_track.h"

// A track made of tracks, mixed in the order they were added. The group owns
// its members: a member that finishes is deleted as soon as its Mix says so.
class AudioGroup : public AudioTrack {
 public:
  AudioGroup() = default;
  // An empty group holding a copy of every member.
  AudioGroup(const AudioGroup& other);
  AudioGroup& operator=(const AudioGroup&) = delete;
  ~AudioGroup() override;

  // Takes track in when it is free; a track owned elsewhere is left alone.
  void Add(AudioTrack* track);
  // Lets a member go without deleting it; answers track.
  AudioTrack* Detach(AudioTrack* track);
  // Answers 1 if track was a member and has been deleted, else 0.
  int32_t DeleteTrack(AudioTrack* track);

  bool IsEmpty() const { return members_.empty(); }
  int32_t GetItemsInContainer() const { return static_cast<int32_t>(members_.size()); }
  AudioTrack* At(int32_t index) const { return members_[static_cast<size_t>(index)]; }

  void Fade(float fraction) override;
  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;

 private:
  // Members are told apart by identity: copies of one sound compare equal.
  std::vector<AudioTrack*> members_;
};
