/*
 * Mixes one sampled sound into a buffer at the player's rate, from bytes that tracks share by
 * reference count. A track loads its file itself or, when read from a stream, goes through the
 * registry so that tracks naming the same file can share it. Share takes up a buffer and stands at
 * its first sample, so copies also begin there; Mix then moves on to the end. Share does not
 * release the buffer held before: that is up to its callers.
 */
#include "audio/sound_effect_track.h"

#include <iterator>
#include <ostream>

#include "audio/sound_player.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "platform/dos_file.h"

REPORT_SOURCE("SNDETRAK");

SoundEffectResources* SoundEffectTrack::resources_ = nullptr;

namespace {

std::vector<uint8_t> ReadWholeFile(const char* fileName) {
  std::ifstream file;
  const bool input = platform::DosOpenData(file, fileName) && file;
  if (!CHECK_AT(input, 83)) return {};
  // In one read where the size is known: the stage's sounds load with it.
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0, std::ios::beg);
  if (size < 0 || !file) {
    // A stream whose size cannot be found is read byte by byte instead, and its failed state must
    // be cleared before that can work.
    file.clear();
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), size);
  // Keeps only what arrived if the read came up short.
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

}  // namespace

SoundEffectTrack::SoundEffectTrack(const char* fileName) : name_(fileName) {
  auto* sample = new SampleBuffer(ReadWholeFile(fileName));
  // The file's sample rate. The step made from it is in 65536ths of a sample: a file at 11025 on a
  // player at 22050 gives 32768, half a sample per output sample. The product needs 64 bits, as
  // 44100 * 65536 is beyond int32_t.
  const auto fileRate = static_cast<int32_t>(sample->Read32(24));
  // A rate that is not positive gives step 0, and a track that would never
  // move on plays nothing.
  const int64_t step = fileRate > 0 ? int64_t{fileRate} * 65536 / SoundPlayer::Rate() : 0;
  Share(sample, static_cast<uint32_t>(std::min<int64_t>(step, UINT32_MAX)));
  sample->Release();
}

// sample_ stays null until ReadFrom has run; Mix plays nothing until then.
SoundEffectTrack::SoundEffectTrack(StreamableInit) : name_(streamableInit) {}

SoundEffectTrack::SoundEffectTrack(const SoundEffectTrack& other) : AudioTrack(other), name_(other.name_) {
  Share(other.sample_, other.step_);
}

SoundEffectTrack& SoundEffectTrack::operator=(const SoundEffectTrack& other) {
  if (this == &other) return *this;
  // Share overwrites sample_, so the old buffer is remembered here to be released afterwards.
  SampleBuffer* old = sample_;
  Share(other.sample_, other.step_);
  if (old != nullptr) old->Release();
  name_ = other.name_;
  return *this;
}

SoundEffectTrack::~SoundEffectTrack() {
  if (sample_ != nullptr) sample_->Release();
}

void SoundEffectTrack::Share(SampleBuffer* sample, uint32_t step) {
  sample_ = sample->Share();
  step_ = step;
  position_ = sample->DataBegin();
  end_ = sample->DataEnd();
  fraction_ = 0;
}

bool SoundEffectTrack::IsEqual(const Object& other) const {
  const auto* track = dynamic_cast<const SoundEffectTrack*>(&other);
  // Equal means sharing the same buffer, whatever the position, step or name.
  return track != nullptr && track->sample_ == sample_;
}

int32_t SoundEffectTrack::Mix(int16_t* accumulator, int32_t count) {
  if (sample_ == nullptr || step_ == 0 || position_ >= end_) return 0;
  const uint8_t* bytes = sample_->Bytes();
  const uint32_t whole = step_ >> 16;
  // The fraction sits in the upper 16 bits, so a wrap of the 32-bit sum is the carry into the
  // position. A step of 98304 is 1.5: whole is 1, part is 0x80000000, and the bytes at 0, 1, 3 and
  // 4 from the start are read.
  const uint32_t part = step_ << 16;
  for (int32_t i = 0; i < count; ++i) {
    accumulator[i] = static_cast<int16_t>(accumulator[i] + static_cast<int8_t>(bytes[position_]));
    const uint32_t next = fraction_ + part;
    position_ += whole + (next < fraction_ ? 1 : 0);
    fraction_ = next;
    // Tested after each move, so no byte at end_ or beyond is read. The answer 0 says the sound is
    // over, 1 that more is left.
    if (position_ >= end_) return 0;
  }
  return 1;
}

void SoundEffectTrack::PrintOn(std::ostream& os) const {
  const SampleBuffer& s = *sample_;
  auto chars = [&](uint32_t offset) {
    const uint32_t v = s.Read32(offset);
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  const auto format = static_cast<int16_t>(s.Read16(20));
  const auto channels = static_cast<int16_t>(s.Read16(22));
  const auto alignment = static_cast<int16_t>(s.Read16(32));
  os << "File ID is " << chars(0) << '\n'
     << "File size is " << s.Read32(4) + 8 << '\n'
     << "File type is " << chars(8) << '\n'
     << "Chunk type is " << chars(12) << '\n'
     << "Chunk size is " << static_cast<int32_t>(s.Read32(16)) << '\n'
     << "Compress type is "
     << (format == 1   ? "PCM"
         : format == 2 ? "ADPCM"
                       : "")
     << '\n'
     << "Channel type is "
     << (channels == 1   ? "MONO"
         : channels == 2 ? "STEREO"
                         : "")
     << '\n'
     << "Sample rate is " << static_cast<int32_t>(s.Read32(24)) << '\n'
     << "Average data rate is " << static_cast<int32_t>(s.Read32(28)) << '\n'
     << "Data block alignment is "
     << (alignment == 1   ? "BYTE"
         : alignment == 2 ? "WORD"
                          : "")
     << '\n'
     << "Bit per sample is " << static_cast<int16_t>(s.Read16(34)) << '\n'
     << "Data type is " << chars(36) << '\n'
     << "Data size is " << static_cast<int32_t>(s.Read32(40)) << '\n';
}

Object* SoundEffectTrack::Clone() const { return new SoundEffectTrack(*this); }

template <class Self, class IO>
void SoundEffectTrack::Fields(Self& self, IO& io) {
  // Reading and writing share this list, so their order stays the same. Of the track's own members
  // only the name is stored; ReadFrom finds samples and step through it.
  StreamBase<AudioTrack>(self, io);
  io.Member(self.name_, "name");
}

void SoundEffectTrack::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  if (sample_ != nullptr) sample_->Release();
  // Without a card (or a registry: the stage tools read stages too) no file
  // is read; a broken stream names no file either.
  if (resources_ == nullptr || resources_->IsSilent() || in.Broken()) {
    // Step 0 makes Mix return at once, while sample_ is still set for the methods that use it
    // untested.
    Share(SampleBuffer::Empty(), 0);
    return;
  }
  // The first track to name a file loads and registers it; a later one that finds it takes over
  // its buffer and step but keeps a position of its own.
  auto* loaded = dynamic_cast<SoundEffectTrack*>(resources_->FindResource(name_));
  if (loaded == nullptr) {
    loaded = new SoundEffectTrack(name_.Text());
    resources_->RegisterResource(name_, loaded);
  }
  Share(loaded->sample_, loaded->step_);
}

void SoundEffectTrack::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
