/*
 * Plays one key of a SoundFont through FluidSynth and cuts the recording down to an 8-bit sample
 * for a module. Open has to succeed before Render, which uses the synth and font id it stores.
 * Render mixes the recording to mono and finds its onset, then either loops the sound or trims and
 * fades its tail. For a loop, FindLoop chooses the repeated part and SkipSwell may move the start
 * forward. Lengths and loop points come out even, because the module counts sample data in
 * two-byte words.
 */
#include "music/instrument_sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace music {

namespace {

constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kReleaseMs = 400;
constexpr float kOnsetLevel = 0.01f;  // -40 dB of the peak starts the sound
constexpr float kTailLevel = 0.003f;  // -50 dB of the peak ends it
constexpr int kFadeSamples = kSampleRate / 200;
constexpr size_t kMaxBytes = 131070;
constexpr float kPeak = 124.0f;  // a little below full scale: rounding never wraps

int Samples(int ms) { return kSampleRate * ms / 1000; }

// Where a sustained sound repeats itself: a loop of about 0.1 to 0.35 s
// after the attack, found by correlation, then moved to nearby points where
// the wave crosses zero and the two ends match, so the jump does not click.
struct Loop {
  size_t start = 0;
  size_t end = 0;
};

Loop FindLoop(const std::vector<float>& x, size_t from, size_t limit, double period) {
  constexpr size_t kWindow = 2048;
  const size_t shortest = std::max<size_t>(Samples(100), static_cast<size_t>(4 * period));
  const size_t longest = std::max(shortest, std::min<size_t>(Samples(350), limit - from - kWindow));
  size_t best = shortest;
  double bestScore = -2.0;
  for (size_t length = shortest; length <= longest; ++length) {
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < kWindow; ++i) {
      const double a = x[from + i], b = x[from + length + i];
      xy += a * b;
      xx += a * a;
      yy += b * b;
    }
    // Normalised correlation, about 1 when both windows have the same shape, whatever their
    // loudness. The small constant keeps the root above zero in silence.
    const double score = xy / std::sqrt(xx * yy + 1e-12);
    if (score > bestScore + 1e-9) {
      bestScore = score;
      best = length;
    }
  }
  // Search around that estimate: the start may move four periods either way, the length one. For
  // note 69 a period is 50.1 samples, so reach is 50 and the start moves by up to 200.
  const ptrdiff_t reach = std::max(2, static_cast<int>(period));
  Loop loop;
  double bestCost = std::numeric_limits<double>::max();
  for (ptrdiff_t ds = -4 * reach; ds <= 4 * reach; ++ds) {
    const ptrdiff_t s = static_cast<ptrdiff_t>(from) + ds;
    for (ptrdiff_t de = -reach; de <= reach; ++de) {
      const ptrdiff_t e = s + static_cast<ptrdiff_t>(best) + de;
      // An odd length cannot be stored in words, and the margin of 4 keeps the comparison below
      // short of limit.
      if ((e - s) % 2 != 0 || e + 4 >= static_cast<ptrdiff_t>(limit)) continue;
      double cost = 4.0 * x[s] * x[s];
      for (ptrdiff_t k = -4; k < 4; ++k) {
        const double d = x[s + k] - x[e + k];
        cost += d * d;
      }
      if (cost < bestCost) {
        bestCost = cost;
        loop = {static_cast<size_t>(s), static_cast<size_t>(e)};
      }
    }
  }
  return loop;
}

// A sustained sound starts where it first comes near its sustained level, at
// a zero crossing: chords restart their notes every row, and a slow swell
// would keep them from ever sounding.
size_t SkipSwell(const std::vector<float>& x, size_t start, const Loop& loop) {
  constexpr size_t kWindow = 256;
  double sustained = 0;
  for (size_t i = loop.start; i < loop.end; ++i) sustained += x[i] * x[i];
  sustained *= static_cast<double>(kWindow) / static_cast<double>(loop.end - loop.start);
  double power = 0;  // over x[at, at + kWindow)
  for (size_t i = start; i < start + kWindow; ++i) power += x[i] * x[i];
  size_t at = start;
  // A quarter of the energy is half the amplitude. The first test stops the window when it reaches
  // the loop.
  while (at + kWindow < loop.start && power < 0.25 * sustained) {
    power += x[at + kWindow] * x[at + kWindow] - x[at] * x[at];
    ++at;
  }
  while (at > start && !(x[at - 1] <= 0.0f && x[at] > 0.0f)) --at;
  return at;
}

}  // namespace

InstrumentSampler::~InstrumentSampler() {
  // The synth was made from the settings and still refers to them, so it has to go first.
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool InstrumentSampler::Open(const std::string& soundFont, std::ostream& errors) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  settings_ = new_fluid_settings();
  // Effects and threads off: the same notes give the same bytes every time.
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings_, "synth.reverb.active", 0);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  fluid_settings_setint(settings_, "synth.polyphony", 32);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  synth_ = new_fluid_synth(settings_);
  font_ = synth_ == nullptr ? FLUID_FAILED : fluid_synth_sfload(synth_, soundFont.c_str(), 0);
  if (font_ == FLUID_FAILED) {
    errors << soundFont << ": cannot load the SoundFont (package timgm6mb-soundfont)\n";
    return false;
  }
  fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_HIGHEST);
  return true;
}

InstrumentSample InstrumentSampler::Render(const InstrumentEntry& entry) {
  fluid_synth_system_reset(synth_);
  const int channel = entry.drum ? kDrumChannel : 0;
  fluid_synth_program_select(synth_, channel, font_, entry.drum ? kDrumBank : 0, entry.drum ? 0 : entry.program);
  const size_t held = static_cast<size_t>(Samples(entry.holdMs));
  const size_t total = held + static_cast<size_t>(Samples(kReleaseMs));
  std::vector<float> left(total), right(total);
  fluid_synth_noteon(synth_, channel, entry.note, entry.velocity);
  fluid_synth_write_float(synth_, static_cast<int>(held), left.data(), 0, 1, right.data(), 0, 1);
  fluid_synth_noteoff(synth_, channel, entry.note);
  fluid_synth_write_float(synth_, static_cast<int>(total - held), left.data() + held, 0, 1, right.data() + held, 0, 1);

  std::vector<float> x(total);
  float peak = 0.0f;
  for (size_t i = 0; i < total; ++i) {
    x[i] = 0.5f * (left[i] + right[i]);
    peak = std::max(peak, std::abs(x[i]));
  }
  InstrumentSample sample;
  sample.note = entry.note;
  // Silence has no level to scale by. The sample goes back without data, and WriteModule refuses a
  // tune that plays it.
  if (peak <= 0.0f) return sample;
  size_t start = 0;
  while (start < total && std::abs(x[start]) < kOnsetLevel * peak) ++start;
  start -= std::min<size_t>(start, 8);
  size_t end = total;
  if (entry.loop) {
    const double period = kSampleRate / (440.0 * std::exp2((entry.note - 69) / 12.0));
    // The search starts 200 ms after the onset and ends where the key is released, so the loop
    // repeats held sound.
    const Loop loop = FindLoop(x, start + static_cast<size_t>(Samples(200)), held, period);
    start = SkipSwell(x, start, loop);
    // The loop start is stored in words, so its distance from start has to be even: start 101 and
    // loop start 5000 lie 4899 apart, so start becomes 100.
    if ((loop.start - start) % 2 != 0) start = start > 0 ? start - 1 : start + 1;
    end = loop.end;
    sample.loopStart = static_cast<uint32_t>(loop.start - start);
    sample.loopLength = static_cast<uint32_t>(loop.end - loop.start);
  } else {
    while (end > start && std::abs(x[end - 1]) < kTailLevel * peak) --end;
    end = std::min(end, start + kMaxBytes);
    // kMaxBytes is even, so an odd length lies below it and one more byte still fits.
    if ((end - start) % 2 != 0) end = end < total ? end + 1 : end - 1;
    const size_t fade = std::min<size_t>(kFadeSamples, end - start);
    // Runs backwards from the end: the last sample is multiplied by 0, the one 55 before it by
    // 0.5.
    for (size_t i = 0; i < fade; ++i) x[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  // Measured again over the kept part, since the cuts and the fade may have removed the loudest
  // sample.
  float level = 0.0f;
  for (size_t i = start; i < end; ++i) level = std::max(level, std::abs(x[i]));
  const float scale = kPeak / level;
  sample.data.resize(end - start);
  for (size_t i = start; i < end; ++i) {
    sample.data[i - start] = static_cast<int8_t>(std::clamp(std::lround(x[i] * scale), -128L, 127L));
  }
  return sample;
}

}  // namespace music
