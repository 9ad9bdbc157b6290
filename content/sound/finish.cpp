#include "sound/finish.h"

#include <algorithm>
#include <cmath>

#include "sound/filters.h"

namespace sound {

namespace {

constexpr double kTailSeconds = 0.01;
constexpr double kDcCutoff = 20.0;
// Half a step of the 8-bit samples.
constexpr double kHalfStep = 0.5 / 127.0;
// A little over one mixed block of the player, so even the shortest effect
// is heard whole.
constexpr double kShortestSeconds = 0.06;

// Fades the last seconds linearly to silence, so the end does not click.
void FadeTail(Wave& wave, double seconds) {
  const size_t n = std::min(wave.Size(), static_cast<size_t>(std::lround(seconds * kRate)));
  const size_t start = wave.Size() - n;
  // The last sample lands exactly on 0.
  for (size_t i = 0; i < n; ++i) wave[start + i] *= static_cast<double>(n - 1 - i) / static_cast<double>(n);
}

// Cuts the tail that stays below quietest for good, keeping at least
// shortest seconds.
void TrimTail(Wave& wave, double quietest, double shortest) {
  size_t keep = wave.Size();
  while (keep > 0 && std::abs(wave[keep - 1]) < quietest) --keep;
  const auto floor = static_cast<size_t>(std::lround(shortest * kRate));
  wave = Wave(std::vector<double>(wave.Samples().begin(),
                                  wave.Samples().begin() + std::min(wave.Size(), std::max(keep, floor))));
}

}  // namespace

void Normalise(Wave& wave, double peak) {
  double largest = 0.0;
  for (double s : wave.Samples()) largest = std::max(largest, std::abs(s));
  if (largest == 0.0) return;
  const double scale = peak / largest;
  for (size_t i = 0; i < wave.Size(); ++i) wave[i] *= scale;
}

std::vector<int8_t> ToSigned8(const Wave& wave) {
  std::vector<int8_t> out(wave.Size());
  for (size_t i = 0; i < wave.Size(); ++i) {
    out[i] = static_cast<int8_t>(std::clamp<long>(std::lround(wave[i] * 127.0), -128, 127));
  }
  return out;
}

std::vector<int8_t> Finish(Wave wave, double peak) {
  wave = HighPass(wave, kDcCutoff);
  Normalise(wave, std::min(peak, kTopPeak));
  TrimTail(wave, kHalfStep, kShortestSeconds);
  FadeTail(wave, kTailSeconds);
  return ToSigned8(wave);
}

}  // namespace sound
