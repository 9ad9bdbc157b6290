#include "audio/sound_player.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "audio/fade_out_track.h"
#include "audio/module_song.h"

int32_t SoundPlayer::rate_ = SoundPlayer::kMinRate;
int32_t SoundPlayer::lockCount_ = 0;

namespace {

constexpr std::streamoff kSignatureOffset = 1080;

}  // namespace

SoundPlayer::SoundPlayer(int32_t rate, int32_t) : playing_(std::make_unique<AudioGroup>()) {
  rate_ = std::clamp(rate, kMinRate, kMaxRate);
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::PlayModule(std::ifstream& file, int32_t repeat) {
  char signature[4] = {};
  file.seekg(kSignatureOffset);
  file.read(signature, sizeof signature);
  if (!file || ModuleSong::ChannelsForSignature(signature) == 0) {
    file.close();
    return;
  }
  file.seekg(0);
  auto song = std::make_unique<ModuleSong>(file, repeat);
  // A file that claims to be a module but does not hold a whole one plays
  // nothing, like any other file that is not a module.
  if (!song->IsPlayable()) {
    file.close();
    return;
  }
  Lock lock;
  playing_->Add(song.release());
}

void SoundPlayer::Play(const AudioTrack& track) {
  auto* copy = static_cast<AudioTrack*>(CloneObject(&track));
  if (copy == NILOBJECT) return;
  Lock lock;
  playing_->Add(copy);
}

void SoundPlayer::PrintOn(std::ostream& os) const { playing_->PrintOn(os); }

void SoundPlayer::FadeOut(int32_t n) {
  Lock lock;
  if (n > 0 && !playing_->IsEmpty()) playing_->Add(new FadeOutTrack(*playing_, 4 * n));
}
