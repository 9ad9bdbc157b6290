/*
 * Converts sound effects in both directions, in memory on the sample file's side. WavToWau reads a
 * PCM WAVE file through libsndfile, averages its channels, resamples with libsamplerate and hands
 * signed 8-bit samples to sound::WauFile. ReadWau checks a sample file's header and returns its
 * rate and its samples made unsigned. The two share no state, and both report a problem through
 * `error` and false.
 */
#include "stagetool/sample_files.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "audio/sample_buffer.h"
#include "sound/wau_file.h"

namespace sample_files {

namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

// The format value also carries the container and byte order, so it is masked down to the sample
// encoding first.
bool IsPcm(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool WavToWau(const std::string& path, int32_t rate, std::string& wau, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    // No handle exists after a failed open; with null, libsndfile describes that last failure.
    error = sf_strerror(nullptr);
    return false;
  }
  const int container = info.format & SF_FORMAT_TYPEMASK;
  if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) {
    sf_close(file);
    error = "not a WAVE file";
    return false;
  }
  if (!IsPcm(info.format)) {
    sf_close(file);
    error = "not PCM (compressed or floating-point samples)";
    return false;
  }
  // Far beyond what recordings use; a rate of a few samples a second would
  // make each one thousands after the resampling, from a file of a few bytes.
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    sf_close(file);
    error = "a sample rate outside " + std::to_string(kLowestRate) + " to " + std::to_string(kHighestRate) + " Hz";
    return false;
  }
  // Frames are interleaved, one float per channel, so stereo needs two per frame.
  std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
  const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  if (got != info.frames) {
    error = "the samples end early";
    return false;
  }
  std::vector<float> mono(size_t(info.frames));
  for (size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += frames[i * size_t(info.channels) + size_t(c)];
    // The average keeps the mix within the range of its channels: 0.5 and -0.1 give 0.2.
    mono[i] = sum / float(info.channels);
  }
  const double ratio = double(rate) / double(info.samplerate);
  // Rounded up with one to spare: 1000 frames from 44100 to 22050 get room for 501. The vector is
  // cut to the number really made afterwards.
  std::vector<float> resampled(size_t(std::ceil(double(mono.size()) * ratio)) + 1);
  // A recording without frames skips the converter and gives a sample file without samples.
  if (!mono.empty()) {
    SRC_DATA data{};
    data.data_in = mono.data();
    data.input_frames = long(mono.size());
    data.data_out = resampled.data();
    data.output_frames = long(resampled.size());
    data.src_ratio = ratio;
    if (const int failure = src_simple(&data, SRC_SINC_BEST_QUALITY, 1); failure != 0) {
      error = src_strerror(failure);
      return false;
    }
    resampled.resize(size_t(data.output_frames_gen));
  } else {
    resampled.clear();
  }
  std::vector<int8_t> samples(resampled.size());
  // Resampling can overshoot full scale, so values are clamped before the cast: 0.5 becomes 64,
  // and 1.0 gives 128, held to 127.
  std::transform(resampled.begin(), resampled.end(), samples.begin(),
                 [](float v) { return int8_t(std::clamp(std::lround(v * 128.0f), -128L, 127L)); });
  wau = sound::WauFile(rate, samples);
  return true;
}

bool ReadWau(const std::vector<uint8_t>& file, uint32_t& rate, std::vector<uint8_t>& samples, std::string& error) {
  // The size is tested first, so the comparisons and the read at 24 stay inside the header.
  if (file.size() < SampleBuffer::kHeaderSize || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    error = "not a sample file (no 44-byte RIFF WAVE header)";
    return false;
  }
  SampleBuffer buffer(file);
  rate = buffer.Read32(24);
  if (rate == 0 || rate > 1000000) {
    error = "a sample rate of " + std::to_string(rate);
    return false;
  }
  samples.assign(file.begin() + buffer.DataBegin(), file.begin() + buffer.DataEnd());
  // Signed in the game's files, unsigned in ordinary 8-bit WAVE files.
  for (uint8_t& s : samples) s = uint8_t(s ^ 0x80);
  return true;
}

}  // namespace sample_files
