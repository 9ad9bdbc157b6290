/*
 * Builds short sounds by one pattern: a tone or noise source, often filtered, times an envelope as
 * long as the sound. Filtered noise loses an unpredictable share of its level, so those gestures
 * pass through Unit or Saturate to bring the peak back to 1.
 */
#include "sound/gestures.h"

#include <cmath>

#include "sound/filters.h"
#include "sound/finish.h"

namespace sound {

namespace {

Wave Unit(Wave wave) {
  Normalise(wave, 1.0);
  return wave;
}

}  // namespace

// Twelve notes double the pitch: 81 gives 880 Hz.
double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Wave Thump(double from, double to, double seconds) {
  // The pitch lands at 40% of the length and holds there while the envelope dies away.
  return Tone(Shape::kSine, Glide({{0.0, from}, {seconds * 0.4, to}}), seconds) * Strike(0.001, seconds);
}

Wave Click(double seconds, double cutoff, uint32_t seed) {
  return Unit(HighPass(Noise(seconds, seed), cutoff) * Strike(0.0003, seconds));
}

Wave Rap(double centre, double q, double seconds, uint32_t seed) {
  return Unit(BandPass(Noise(seconds, seed), centre, q) * Strike(0.0005, seconds));
}

// The total length, ring * 1.2, matches the longest partial.
Wave Bell(double pitch, double ring) {
  // Hum, strike, tierce, quint, nominal and above, the upper ones dying first.
  return Struck(pitch,
                {{0.5, 0.35, ring * 1.2},
                 {1.0, 1.0, ring},
                 {1.19, 0.45, ring * 0.6},
                 {1.5, 0.3, ring * 0.45},
                 {2.0, 0.55, ring * 0.4},
                 {2.52, 0.25, ring * 0.25},
                 {3.01, 0.2, ring * 0.2}},
                ring * 1.2);
}

Wave Metal(double pitch, double ring) {
  // The modes of a free plate.
  return Struck(pitch, {{1.0, 1.0, ring}, {2.76, 0.6, ring * 0.7}, {5.40, 0.4, ring * 0.4}, {8.93, 0.25, ring * 0.25}},
                ring);
}

Wave Blast(double seconds, double brightness, uint32_t seed) {
  const Wave roar = LowPass(Noise(seconds, seed), Glide({{0.0, brightness}, {seconds, 80.0}})) * Strike(0.002, seconds);
  const Wave body = Thump(110.0, 35.0, seconds * 0.6);
  // Levelling the roar first keeps its balance with the body the same whatever the brightness.
  return Saturate(Unit(roar) + body * 0.6, 1.2);
}

Wave Whoosh(double from, double to, double seconds, uint32_t seed) {
  // The swell is loudest at 60% of the length, while the centre is still moving.
  const Wave air = BandPass(Noise(seconds, seed), Glide({{0.0, from}, {seconds, to}}), 1.5) *
                   Line({{0.0, 0.0}, {seconds * 0.6, 1.0}, {seconds, 0.0}});
  return Unit(air);
}

Wave Note(Shape shape, double pitch, double seconds) {
  // Seconds must exceed about 0.006, or the 0.7 breakpoint would fall before the end of the 4 ms
  // attack.
  return Tone(shape, pitch, seconds) * Line({{0.0, 0.0}, {0.004, 1.0}, {seconds * 0.7, 0.7}, {seconds, 0.0}});
}

}  // namespace sound
