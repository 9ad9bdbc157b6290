#include "audio/audio_group.h"

#include <algorithm>
#include <ostream>

AudioGroup::AudioGroup(const AudioGroup& other) : AudioTrack(other) {
  for (AudioTrack* member : other.members_) {
    Object* copy = CloneObject(member);
    if (copy != NILOBJECT) Add(static_cast<AudioTrack*>(copy));
  }
}

AudioGroup::~AudioGroup() {
  for (AudioTrack* member : members_) delete member;
}

void AudioGroup::Add(AudioTrack* track) {
  if (track->owner_ != NILOBJECT) return;
  track->owner_ = this;
  members_.push_back(track);
}

AudioTrack* AudioGroup::Detach(AudioTrack* track) {
  if (track->owner_ != this) return track;
  track->owner_ = NILOBJECT;
  members_.erase(std::find(members_.begin(), members_.end(), track));
  return track;
}

int32_t AudioGroup::DeleteTrack(AudioTrack* track) {
  if (track->owner_ != this) return 0;
  delete Detach(track);
  return 1;
}

void AudioGroup::Fade(float fraction) {
  for (AudioTrack* member : members_) member->Fade(fraction);
}

int32_t AudioGroup::Mix(int16_t* accumulator, int32_t count) {
  // Finished members are deleted right here, inside the timer tick. That is
  // safe because the virtual PC delivers interrupts only at safe points of
  // the main loop (packet fetch, file calls, sti, waits), never while it is
  // inside the allocator.
  for (size_t i = 0; i < members_.size();) {
    AudioTrack* member = members_[i];
    if (member->Mix(accumulator, count) != 0) {
      ++i;
      continue;
    }
    member->owner_ = NILOBJECT;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
    delete member;
  }
  return members_.empty() ? 0 : 1;
}

void AudioGroup::PrintOn(std::ostream& os) const {
  // The layout of the foundation's containers.
  os << "List { ";
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i != 0) os << ",\n    ";
    members_[i]->PrintOn(os);
  }
  os << " }\n";
}

Object* AudioGroup::Clone() const { return new AudioGroup(*this); }
