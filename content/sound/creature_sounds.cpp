#include "sound/filters.h"
#include "sound/gestures.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"

namespace sound::recipe {

Wave EnemyHit() {
  // A minion takes a hit: a squelchy bonk bending down.
  Wave out = Fm(Glide({{0.0, 520.0}, {0.12, 260.0}}), 1.4, Line({{0.0, 6.0}, {0.15, 0.0}}), 0.15) * Strike(0.001, 0.15);
  out.Add(Click(0.01, 2000.0, 53), 0.0, 0.4);
  return out;
}

Wave EnemyDown() {
  // A minion bursts: a short pop of noise and a falling squeal.
  Wave out = Blast(0.45, 6000.0, 59);
  out.Add(Tone(Shape::kSquare, Glide({{0.0, 800.0}, {0.25, 100.0}}), 0.25) * Strike(0.002, 0.25), 0.0, 0.4);
  return Saturate(out, 1.8);
}

Wave EnemySpawn() {
  // Something appears: a rising, bubbling bloop.
  const Curve rise = Wobble(Glide({{0.0, 180.0}, {0.3, 720.0}}), 22.0, 0.15);
  const Curve shape = Line({{0.0, 0.0}, {0.02, 1.0}, {0.25, 0.8}, {0.32, 0.0}});
  Wave out = Tone(Shape::kSine, rise, 0.32) * shape;
  out.Add(Tone(Shape::kTriangle, Wobble(Glide({{0.0, 360.0}, {0.3, 1440.0}}), 22.0, 0.15), 0.32) * shape, 0.0, 0.3);
  out *= Line({{0.0, 1.0}, {0.32, 0.3}});
  return out;
}

Wave BossHit() {
  // A boss takes a blow: a heavy clang over a deep impact and a crunch.
  Wave out = Thump(160.0, 45.0, 0.5) * 0.7;
  out.Add(Metal(360.0, 0.9), 0.0, 0.8);
  out.Add(Metal(507.0, 0.6), 0.0, 0.5);
  out.Add(Rap(1800.0, 0.8, 0.4, 61), 0.0, 0.7);
  out.Add(Metal(428.0, 0.5), 0.07, 0.5);
  return Saturate(out, 4.5);
}

Wave BossDown() {
  // The boss falls apart: a chain of blasts, the last and biggest rolling
  // away under a sinking metal groan.
  Wave out = Blast(0.6, 5000.0, 67);
  out.Add(Blast(0.7, 4000.0, 71), 0.35, 0.8);
  out.Add(Blast(0.6, 3500.0, 73), 0.6, 0.9);
  out.Add(Blast(2.2, 6000.0, 79), 0.9, 1.2);
  out.Add(HighPass(Noise(2.5, 81), 1500.0) * Line({{0.0, 0.0}, {0.05, 1.0}, {2.5, 0.0}}), 0.9, 0.3);
  out.Add(Fm(Glide({{0.0, 200.0}, {2.5, 40.0}}), 1.41, 3.0, 2.5) * Line({{0.0, 0.0}, {0.5, 1.0}, {2.5, 0.0}}), 0.2,
          0.3);
  return Saturate(out, 3.5);
}

Wave BossRoar() {
  // The boss attacks: a rough growl that swells and falls, shaped by an
  // open-mouthed vowel.
  const Curve growl = Wobble(Glide({{0.0, 90.0}, {0.5, 130.0}, {1.5, 75.0}}), 7.0, 0.04);
  Wave throat = Tone(Shape::kSaw, growl, 1.5) * Wobble(1.0, 31.0, 0.5);
  throat.Add(Noise(1.5, 83), 0.0, 0.6);
  Wave out = BandPass(throat, 650.0, 3.0);
  out.Add(BandPass(throat, 1100.0, 4.0), 0.0, 0.8);
  out.Add(BandPass(throat, 2500.0, 5.0), 0.0, 0.4);
  out.Add(LowPass(throat, 200.0), 0.0, 0.15);
  return Saturate(out * Line({{0.0, 0.0}, {0.3, 1.0}, {1.1, 0.9}, {1.5, 0.0}}), 6.0);
}

Wave Shield() {
  // A hit rings off the shield: a bright ping beating against a second voice,
  // over the hum of the field.
  Wave out = Metal(1480.0, 0.5);
  out.Add(Metal(1492.0, 0.5), 0.0, 0.8);
  out.Add(Click(0.005, 5000.0, 89), 0.0, 0.4);
  out.Add(Fm(Glide({{0.0, 900.0}, {0.3, 600.0}}), 1.5, 2.0, 0.3) * Strike(0.01, 0.3), 0.0, 0.25);
  return out;
}

Wave FireBreath() {
  // The dragon breathes: a roaring rush of flame that swells, full of
  // crackle.
  const Curve swell = Line({{0.0, 0.0}, {0.25, 1.0}, {1.1, 0.8}, {1.6, 0.0}});
  Wave out = LowPass(Noise(1.6, 97), Line({{0.0, 600.0}, {0.4, 3000.0}, {1.6, 900.0}})) * swell;
  out.Add(LowPass(Noise(1.6, 101), 120.0) * swell, 0.0, 1.5);
  out.Add(HighPass(Dust(1.6, 60.0, 103), 2000.0) * swell, 0.0, 2.0);
  return Saturate(out, 2.0);
}

Wave GhostWail() {
  // The ghost's moan: a hollow voice rising and falling, echoing through the
  // hall.
  const Curve voice = Wobble(Glide({{0.0, 260.0}, {0.6, 520.0}, {1.2, 440.0}, {1.8, 220.0}}), 5.5, 0.025);
  Wave out = Tone(Shape::kTriangle, voice, 1.8);
  out.Add(Tone(Shape::kSine, voice, 1.8), 0.0, 0.3);
  out = BandPass(out, 800.0, 1.5) * Line({{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.6}, {1.8, 0.0}});
  return Echo(out, 0.18, 0.45, 4);
}

Wave Machine() {
  // The fortress's gears: heavy clanks in a steady beat over a grinding hum.
  Wave out = LowPass(Tone(Shape::kSaw, 55.0, 1.6) + Tone(Shape::kSaw, 55.7, 1.6), 400.0) * 0.2;
  out.Add(BandPass(Noise(1.6, 107), 700.0, 2.0) * Wobble(1.0, 9.0, 0.7), 0.0, 0.3);
  for (int i = 0; i < 8; ++i) {
    const double pitch = i % 2 == 0 ? 440.0 : 392.0;
    out.Add(Metal(pitch, 0.18) + Thump(150.0, 70.0, 0.1) * 0.5 + Click(0.01, 1200.0, 109 + i) * 0.6, 0.2 * i, 0.8);
  }
  return Saturate(out * Line({{0.0, 0.0}, {0.05, 1.0}, {1.5, 1.0}, {1.75, 0.0}}), 2.5);
}

Wave Thunder() {
  // A crack overhead, then the long roll of thunder.
  Wave out = HighPass(Noise(0.3, 139), 800.0) * Strike(0.001, 0.3);
  const Curve roll = Line({{0.0, 0.0}, {0.08, 1.0}, {0.5, 0.6}, {0.9, 0.9}, {1.6, 0.5}, {2.4, 0.6}, {3.5, 0.0}});
  out.Add(LowPass(Noise(3.5, 113), Glide({{0.0, 2500.0}, {3.5, 250.0}})) * roll * Wobble(1.0, 3.3, 0.3), 0.0, 1.5);
  out.Add(LowPass(Noise(3.5, 127), 80.0) * roll, 0.0, 4.0);
  return Saturate(out, 2.8);
}

}  // namespace sound::recipe
