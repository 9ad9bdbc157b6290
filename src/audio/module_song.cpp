/*
 * Loads a tracker module whole, checks and decodes it, then mixes it tick by tick. The constructor
 * reads the stream and Parse fills the tables; a file it rejects leaves channelCount_ at 0, so Mix
 * answers 0. Mix splits the requested samples at tick borders, and a tick begins with either
 * FetchRow or the channels' tick effects. FetchRow hands each track its cell, after which
 * ApplySongEffect may alter the order position, row, speed or tempo that later fetches and ticks
 * use.
 */
#include "audio/module_song.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "audio/sound_player.h"
#include "foundation/report.h"

REPORT_SOURCE("MODSONG");

namespace {

constexpr size_t kNameSize = 20;
constexpr size_t kInstrumentHeaders = 20;
constexpr size_t kSongLength = 950;
constexpr size_t kOrderTable = 952;
constexpr size_t kSignature = 1080;
constexpr size_t kPatterns = 1084;
constexpr size_t kCellSize = 4;

struct Signature {
  char text[5];
  int32_t channels;
};
constexpr Signature kSignatures[] = {{"M.K.", 4}, {"M!K!", 4}, {"FLT4", 4}, {"8CHN", 8},
                                     {"OCTA", 8}, {"FLT8", 8}, {"6CHN", 6}};

// The instrument number is split over two bytes: 11 AC 2F 06 gives period 0x1AC = 428, instrument
// 0x12 = 18, effect 0xF and parameter 6.
ModuleNote Decode(const uint8_t* cell) {
  return ModuleNote{static_cast<uint16_t>((cell[0] & 0x0F) << 8 | cell[1]),
                    static_cast<uint8_t>((cell[0] & 0xF0) | cell[2] >> 4), static_cast<uint8_t>(cell[2] & 0x0F),
                    cell[3]};
}

}  // namespace

int32_t ModuleSong::ChannelsForSignature(const char* signature) {
  for (const Signature& known : kSignatures) {
    if (std::memcmp(known.text, signature, 4) == 0) return known.channels;
  }
  return 0;
}

ModuleSong::ModuleSong(std::istream& file, int32_t repeat)
    : repeat_(repeat), samplesPerTick_(SoundPlayer::Rate() * 5 / 250) {
  // The whole file at once (the caller may close it right after), in blocks:
  // a byte at a time costs more than the playing of a few seconds.
  constexpr size_t kBlock = 64 * 1024;
  std::vector<uint8_t> bytes;
  for (std::streamsize got = kBlock; got == static_cast<std::streamsize>(kBlock);) {
    const size_t had = bytes.size();
    bytes.resize(had + kBlock);
    got = file.rdbuf()->sgetn(reinterpret_cast<char*>(bytes.data() + had), kBlock);
    bytes.resize(had + static_cast<size_t>(got));
  }
  Parse(bytes);
}

void ModuleSong::Parse(const std::vector<uint8_t>& file) {
  if (file.size() < kPatterns) return;
  const int32_t channels = ChannelsForSignature(reinterpret_cast<const char*>(&file[kSignature]));
  const int32_t songLength = file[kSongLength];
  if (channels == 0 || songLength == 0 || songLength > 128) return;
  const uint8_t* orders = &file[kOrderTable];
  // Only orders within the song length count: a highest entry of 5 means 6 patterns, which at 4
  // channels is 1536 cells or 6144 bytes.
  const size_t patternCount = 1 + *std::max_element(orders, orders + songLength);
  const size_t cells = patternCount * kRows * static_cast<size_t>(channels);
  const uint8_t* headers = &file[kInstrumentHeaders];
  const size_t sampleBytes = SoftwareWaveTable::TotalSampleBytes(headers);
  if (kPatterns + cells * kCellSize + sampleBytes > file.size()) return;

  std::memcpy(name_, file.data(), kNameSize);
  // Samples are located from the end of the file, so extra bytes after the counted patterns do not
  // shift them.
  waveTable_ = SoftwareWaveTable(headers, file.data() + file.size() - sampleBytes);
  lastPosition_ = songLength - 1;
  // With both row counters at 0, the first fetch passes the last position and so opens the first
  // pass through the code that counts repeats.
  orderPosition_ = lastPosition_;
  std::memcpy(orders_, orders, sizeof orders_);
  patterns_.resize(cells);
  for (size_t i = 0; i < cells; ++i) patterns_[i] = Decode(&file[kPatterns + i * kCellSize]);
  channelCount_ = channels;
  for (int32_t c = 0; c < channels; ++c) {
    tracks_[c] = new ModuleTrack;
    channels_.Add(tracks_[c]);
  }
}

int32_t ModuleSong::Mix(int16_t* accumulator, int32_t count) {
  if (!IsPlayable()) return 0;
  while (count > 0) {
    if (samplesLeft_ == 0) {
      if (--tickCountdown_ < 1) {
        tickCountdown_ = speed_;
        if (!FetchRow()) return 0;
      } else {
        for (int32_t c = 0; c < channelCount_; ++c) tracks_[c]->RunTickEffect();
      }
      // Added after the row is read, so a new tempo already sets this tick's length.
      samplesLeft_ += samplesPerTick_;
    }
    // The rest of a tick carries over to the next call: 1024 samples at 441 a tick mix as 441, 441
    // and 142, leaving 299.
    const int32_t n = std::min(count, samplesLeft_);
    channels_.Mix(accumulator, n);
    samplesLeft_ -= n;
    count -= n;
    accumulator += n;
  }
  return 1;
}

bool ModuleSong::FetchRow() {
  if (currentRow_ >= patternEnd_) {
    const int32_t passed = orderPosition_;
    ++orderPosition_;
    // Passing the last position (also by a jump past it) starts a new pass.
    if (passed >= lastPosition_) {
      orderPosition_ = 0;
      if (repeat_ == 0) return false;
      if (repeat_ > 0) --repeat_;
    }
    currentRow_ = orders_[orderPosition_] * kRows;
    patternEnd_ = currentRow_ + kRows;
  }
  const ModuleNote* cells = &patterns_[static_cast<size_t>(currentRow_) * channelCount_];
  fetchedRow_ = currentRow_;
  // Moving on first lets a break or jump in any cell override it, so that it
  // takes effect only after the whole row.
  ++currentRow_;
  for (int32_t c = 0; c < channelCount_; ++c) {
    // A cell naming a missing instrument loses its song effect too.
    if (tracks_[c]->TakeCell(cells[c], waveTable_, speed_, loudness_)) ApplySongEffect(cells[c]);
  }
  return true;
}

void ModuleSong::ApplySongEffect(const ModuleNote& note) {
  switch (note.effect) {
    case kPositionJump:
      // One less because FetchRow adds one; a jump to 0 leaves -1 here and uses up no repeat.
      orderPosition_ = note.parameter - 1;
      currentRow_ = patternEnd_;
      break;
    case kPatternBreak:
      currentRow_ = patternEnd_;
      break;
    case kSetSpeed:
      if (note.parameter == 0) break;
      if (note.parameter < 32) {
        speed_ = note.parameter;
        // Mix loaded the countdown with the old speed before this fetch; overwriting it makes the
        // new speed hold for this row.
        tickCountdown_ = note.parameter;
      } else {
        tempo_ = note.parameter;
        samplesPerTick_ = SoundPlayer::Rate() * 5 / (2 * tempo_);
      }
      break;
    default:
      break;
  }
}

void ModuleSong::Fade(float fraction) {
  if (loudness_ <= 0.0f) return;
  // The fraction is of full loudness, but the channels take a share of what is left: 0.25 at
  // loudness 0.5 halves them.
  channels_.Fade(fraction / loudness_);
  loudness_ = std::max(loudness_ - fraction, 0.0f);
}

void ModuleSong::PrintOn(std::ostream& os) const {
  os << "The song name is " << std::string(name_, strnlen(name_, kNameSize)) << '\n';
  for (int32_t i = 0; i < SoftwareWaveTable::kInstruments; ++i) {
    const WaveInstrument* instrument = waveTable_.At(i);
    if (instrument == nullptr) continue;
    os << "The " << i + 1 << " instrument name is "
       << std::string(instrument->name, strnlen(instrument->name, sizeof instrument->name)) << '\n';
  }
  for (int32_t c = 0; c < channelCount_; ++c) tracks_[c]->PrintOn(os);
}

Object* ModuleSong::Clone() const {
  POSTCONDITION_AT(false, 189);
  return NILOBJECT;
}
