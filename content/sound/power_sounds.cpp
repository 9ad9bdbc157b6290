#include "sound/filters.h"
#include "sound/gestures.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"

namespace sound::recipe {

Wave Teleport() {
  // The ball dissolves and reappears: a warbling sweep up, echoing, and a
  // ping where it lands.
  Wave sweep = Fm(Glide({{0.0, 220.0}, {0.6, 1760.0}}), 1.5, Line({{0.0, 4.0}, {0.6, 1.0}}), 0.6) *
               Wobble(Line({{0.0, 0.0}, {0.05, 1.0}, {0.55, 1.0}, {0.6, 0.0}}), 14.0, 0.5);
  Wave out = Echo(sweep, 0.09, 0.45, 3);
  out.Add(Metal(2637.0, 0.35), 0.6, 0.5);
  return out;
}

Wave Charge() {
  // Power building in the ball: a buzzing rise that brightens, ending on a
  // ring.
  const Curve rise = Glide({{0.0, 110.0}, {0.6, 880.0}});
  Wave buzz = Tone(Shape::kSaw, rise, 0.6) + Tone(Shape::kSaw, Wobble(rise, 0.5, 0.01), 0.6);
  Wave out = LowPass(buzz, Glide({{0.0, 300.0}, {0.6, 6000.0}}), 2.0) *
             Line({{0.0, 0.0}, {0.05, 0.3}, {0.57, 0.5}, {0.6, 0.0}});
  out.Add(Tone(Shape::kSine, 1760.0, 0.4) * Strike(0.002, 0.4), 0.58, 0.7);
  out.Add(Tone(Shape::kSine, 2637.0, 0.3) * Strike(0.002, 0.3), 0.58, 0.3);
  return out;
}

Wave Discharge() {
  // The charge leaks away: a sputtering, falling buzz with sparks.
  Wave out =
      LowPass(Tone(Shape::kSquare, Glide({{0.0, 660.0}, {0.5, 55.0}}), 0.5), Glide({{0.0, 5000.0}, {0.5, 300.0}})) *
      Wobble(Line({{0.0, 1.0}, {0.5, 0.0}}), 25.0, 0.6);
  out.Add(HighPass(Dust(0.5, 90.0, 43), 2000.0) * Line({{0.0, 1.0}, {0.5, 0.0}}), 0.0, 3.0);
  return out;
}

Wave Portal() {
  // The ball is drawn into the portal: a swirling rush that sinks, with a
  // chord shimmering through it.
  Wave out = BandPass(Noise(1.6, 47), Wobble(Glide({{0.0, 3000.0}, {1.6, 300.0}}), 5.0, 0.4), 3.0) *
             Line({{0.0, 0.0}, {0.3, 1.0}, {1.6, 0.0}});
  for (int note : {57, 60, 64, 65}) {
    const Curve sink = Glide({{0.0, NoteHz(note)}, {1.4, NoteHz(note) / 2.0}});
    out.Add(Fm(sink, 1.5, Line({{0.0, 2.0}, {1.4, 0.5}}), 1.4) * Wobble(Strike(0.05, 1.4), 6.0, 0.3), 0.1, 0.15);
  }
  return Saturate(Echo(out, 0.11, 0.35, 3), 2.5);
}

Wave ExtraBallLit() {
  // A lamp worth chasing: two bright chimes, the second a fifth up.
  Wave out = Bell(NoteHz(84), 0.6);
  out.Add(Bell(NoteHz(91), 0.7), 0.12, 1.0);
  return Saturate(out, 1.2);
}

Wave ExtraLife() {
  // A life won: a brassy rising fanfare ending on a held, shaking chord.
  Wave out;
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    out.Add(LowPass(Note(Shape::kSaw, NoteHz(run[i]), 0.11), 3500.0), 0.09 * i, 0.8);
  }
  for (int note : {72, 76, 79, 84}) {
    const Wave held = Tone(Shape::kSaw, Wobble(NoteHz(note), 5.5, 0.006), 0.8) *
                      Line({{0.0, 0.0}, {0.02, 1.0}, {0.5, 0.8}, {0.8, 0.0}});
    out.Add(LowPass(held, Glide({{0.0, 5000.0}, {0.8, 1200.0}})), 0.27, note == 84 ? 0.6 : 0.35);
  }
  return Saturate(out, 1.8);
}

Wave Star() {
  // A star lights: a quick sparkle of high pings climbing.
  Wave out;
  const int run[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) {
    out.Add(Fm(NoteHz(run[i]), 3.0, Line({{0.0, 1.2}, {0.2, 0.0}}), 0.3) * Strike(0.001, 0.3), 0.05 * i, 1.0);
  }
  return out;
}

Wave Laser() {
  // A charged strike: a piercing zap diving down.
  const Curve dive = Glide({{0.0, 2800.0}, {0.25, 220.0}});
  Wave out = Fm(dive, 0.5, Line({{0.0, 5.0}, {0.28, 1.0}}), 0.28) * Strike(0.001, 0.28);
  out.Add(Tone(Shape::kSquare, dive, 0.28) * Strike(0.001, 0.2), 0.0, 0.3);
  return out;
}

}  // namespace sound::recipe
