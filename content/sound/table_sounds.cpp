#include "sound/filters.h"
#include "sound/gestures.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"

namespace sound::recipe {

Wave Bumper() {
  // The coil's knock, the ring of the metal skirt and a bright snap on top.
  Wave out = Thump(420.0, 110.0, 0.18);
  out.Add(Metal(1250.0, 0.22), 0.0, 0.35);
  out.Add(Click(0.012, 2500.0, 3), 0.0, 0.6);
  return Saturate(out, 1.6);
}

Wave Slingshot() {
  // Rubber snapping back: a buzzy twang dropping a fifth over a short knock.
  Wave out =
      LowPass(Tone(Shape::kSaw, Glide({{0.0, 330.0}, {0.09, 220.0}}), 0.14), Glide({{0.0, 3200.0}, {0.14, 500.0}})) *
      Strike(0.001, 0.14);
  out.Add(Thump(300.0, 140.0, 0.07), 0.0, 0.7);
  out.Add(Click(0.006, 3500.0, 5), 0.0, 0.5);
  return Saturate(out, 2.0);
}

Wave FlipperUp() {
  // The coil slams the bat up: a dull knock, then the hard tick of the stop.
  Wave out = Thump(300.0, 90.0, 0.11);
  out.Add(Rap(1500.0, 1.0, 0.045, 7), 0.012, 0.8);
  return Saturate(out, 1.6);
}

Wave FlipperDown() {
  // The bat falls back onto its rest: a small, low tap.
  Wave out = Thump(200.0, 100.0, 0.07);
  out.Add(Rap(1100.0, 1.5, 0.03, 11), 0.0, 0.5);
  return out;
}

Wave PlungerPull() {
  // One notch of the spring: a tight metallic tick over a short coil buzz.
  Wave out = LowPass(Tone(Shape::kSaw, Glide({{0.0, 95.0}, {0.07, 120.0}}), 0.075), 900.0) *
             Line({{0.0, 0.0}, {0.005, 0.5}, {0.075, 0.0}});
  out.Add(Rap(3200.0, 3.0, 0.025, 13), 0.0, 0.7);
  return out;
}

Wave Launch() {
  // The spring lets go: a knock, a wobbling boing falling away and the ball
  // rushing up the lane.
  Wave out = Fm(Wobble(Glide({{0.0, 260.0}, {0.45, 140.0}}), 18.0, 0.06), 2.0, Line({{0.0, 3.0}, {0.45, 0.5}}), 0.45) *
             Strike(0.002, 0.45);
  out.Add(Thump(220.0, 70.0, 0.08), 0.0, 0.8);
  out.Add(Whoosh(400.0, 2500.0, 0.5, 17), 0.03, 0.45);
  return Saturate(out, 1.4);
}

Wave Drain() {
  // The ball is lost: three falling notes, the last sagging away over a low
  // rumble.
  const double e = NoteHz(64);
  const double c = NoteHz(60);
  const double a = NoteHz(57);
  const Curve pitch = Glide({{0.0, e}, {0.2, e}, {0.22, c}, {0.42, c}, {0.44, a}, {0.9, a}, {1.4, a / 2.0}});
  Wave out = LowPass(Tone(Shape::kSquare, Wobble(pitch, 6.0, 0.012), 1.4), Glide({{0.0, 2500.0}, {1.4, 300.0}}), 1.2) *
             Line({{0.0, 0.0},
                   {0.01, 1.0},
                   {0.19, 0.9},
                   {0.21, 0.5},
                   {0.23, 1.0},
                   {0.41, 0.9},
                   {0.43, 0.5},
                   {0.45, 1.0},
                   {0.9, 0.9},
                   {1.4, 0.0}});
  out.Add(LowPass(Noise(1.4, 19), 150.0) * Line({{0.0, 0.0}, {0.4, 1.0}, {1.4, 0.0}}), 0.0, 6.0);
  return Saturate(out, 1.8);
}

Wave Target() {
  // The target drops: a flat wooden knock, then the thud as it lands below.
  Wave out = Rap(900.0, 1.0, 0.06, 23);
  out.Add(Thump(420.0, 250.0, 0.06), 0.0, 0.5);
  out.Add(Thump(180.0, 110.0, 0.09), 0.05, 0.6);
  return Saturate(out, 2.2);
}

Wave Rollover() {
  // A lane switch: a soft, quick two-step blip.
  return Tone(Shape::kSine, Glide({{0.0, 1319.0}, {0.03, 1319.0}, {0.035, 1760.0}}), 0.08) *
         Line({{0.0, 0.0}, {0.002, 1.0}, {0.015, 0.3}, {0.03, 0.1}, {0.035, 0.35}, {0.08, 0.0}});
}

Wave Gate() {
  // The flap swings through and taps back: two light metallic ticks.
  Wave out = Metal(2300.0, 0.06);
  out.Add(Click(0.006, 3000.0, 29), 0.0, 0.8);
  out.Add(Metal(2600.0, 0.06), 0.07, 0.6);
  out.Add(Click(0.006, 3000.0, 31), 0.07, 0.5);
  return Saturate(out, 1.5);
}

Wave Kicker() {
  // A hard kick: a deep knock, a crack and the rattle of the arm.
  Wave out = Thump(260.0, 45.0, 0.24);
  out.Add(Click(0.015, 1500.0, 37), 0.0, 0.8);
  out.Add(BandPass(Dust(0.12, 180.0, 41), 1100.0, 3.0) * Line({{0.0, 1.0}, {0.12, 0.0}}), 0.03, 6.0);
  return Saturate(out, 2.0);
}

}  // namespace sound::recipe
