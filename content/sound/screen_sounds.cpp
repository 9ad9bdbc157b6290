#include "sound/filters.h"
#include "sound/gestures.h"
#include "sound/oscillators.h"
#include "sound/recipes.h"

namespace sound::recipe {

namespace {

// A small, thick coin: its modes sit higher and closer than a plate's.
Wave CoinRing(double pitch, double ring) {
  return Struck(pitch, {{1.0, 1.0, ring}, {2.32, 0.5, ring * 0.6}, {4.25, 0.3, ring * 0.35}}, ring);
}

}  // namespace

Wave Coin() {
  // A coin drops in: two bright rings, the second higher and longer.
  Wave out = CoinRing(NoteHz(83), 0.12);
  out.Add(CoinRing(NoteHz(88), 0.5), 0.08, 1.0);
  out.Add(Click(0.004, 5000.0, 131), 0.0, 0.3);
  return out;
}

Wave MenuMove() {
  // The cursor steps: a short, soft square blip.
  return LowPass(Tone(Shape::kSquare, 880.0, 0.06), 2500.0) * Strike(0.002, 0.06);
}

Wave MenuSelect() {
  // An entry is chosen: a confident beep stepping up a fifth.
  const Curve steps = Glide({{0.0, 660.0}, {0.07, 660.0}, {0.075, 990.0}});
  return (Tone(Shape::kTriangle, steps, 0.22) + LowPass(Tone(Shape::kSquare, steps, 0.22), 2500.0) * 0.3) *
         Line({{0.0, 0.0}, {0.003, 1.0}, {0.065, 0.3}, {0.072, 0.15}, {0.08, 0.8}, {0.12, 0.4}, {0.22, 0.0}});
}

Wave Pause() {
  // The game holds its breath: two mellow notes falling a fifth.
  Wave out = Note(Shape::kTriangle, NoteHz(79), 0.14);
  out.Add(Note(Shape::kSine, NoteHz(67), 0.14), 0.0, 0.4);
  out.Add(Note(Shape::kTriangle, NoteHz(72), 0.22), 0.13, 1.0);
  out.Add(Note(Shape::kSine, NoteHz(60), 0.22), 0.13, 0.4);
  return out * Line({{0.0, 1.0}, {0.13, 0.5}, {0.135, 1.0}, {0.35, 0.3}});
}

Wave Question() {
  // "Really?": a questioning tone bending upwards and hanging there.
  const Curve bend = Wobble(Glide({{0.0, 392.0}, {0.12, 392.0}, {0.3, 587.0}}), 6.0, 0.01);
  return Fm(bend, 1.0, 1.5, 0.4) * Line({{0.0, 0.0}, {0.01, 1.0}, {0.1, 0.6}, {0.3, 0.7}, {0.4, 0.0}});
}

Wave KeyClick() {
  // A typed letter: a tiny, dry tick.
  Wave out = Rap(3500.0, 1.2, 0.04, 137);
  out.Add(Tone(Shape::kSine, 2200.0, 0.06) * Strike(0.0005, 0.03), 0.0, 0.4);
  return Saturate(out, 1.5);
}

Wave BonusTick() {
  // One more hundred counted: a short, bright tick tone.
  Wave out = Tone(Shape::kSine, NoteHz(96), 0.06);
  out.Add(Tone(Shape::kSine, NoteHz(108), 0.06), 0.0, 0.3);
  return out * Strike(0.001, 0.06);
}

Wave BonusDone() {
  // The bonus is paid: the drawer's clunk, then ringing bells.
  Wave out = Thump(200.0, 90.0, 0.08);
  out.Add(Rap(1200.0, 2.0, 0.05, 139), 0.0, 0.3);
  out.Add(Bell(NoteHz(91), 0.8), 0.06, 0.8);
  out.Add(Bell(NoteHz(96), 0.7), 0.06, 0.5);
  return Saturate(out, 1.8);
}

Wave ReelSpin() {
  // The lever is pulled and the reels whirl: a ratchet speeding up over a
  // rising whirr.
  Wave out = LowPass(Tone(Shape::kSaw, Glide({{0.0, 60.0}, {1.2, 140.0}}), 1.3), 900.0) *
             Line({{0.0, 0.0}, {0.3, 0.35}, {1.0, 0.35}, {1.3, 0.0}});
  double at = 0.0;
  double gap = 0.09;
  for (uint32_t i = 0; at < 1.2; ++i) {
    out.Add(Click(0.03, 1800.0, 149 + i) + Metal(1900.0, 0.04) * 0.6, at, 1.0);
    at += gap;
    gap = gap > 0.035 ? gap * 0.93 : gap;
  }
  return Saturate(out, 2.0);
}

Wave ReelStop() {
  // A reel locks: a solid clunk with a short metallic catch.
  Wave out = Thump(260.0, 110.0, 0.16);
  out.Add(Metal(620.0, 0.12), 0.0, 0.6);
  out.Add(Click(0.01, 1500.0, 151), 0.0, 0.7);
  return Saturate(out, 1.8);
}

Wave Bingo() {
  // Jackpot: a run of bells up two octaves, then the major chord rung three
  // times.
  Wave out;
  const int run[] = {84, 88, 91, 96, 100, 103};
  for (int i = 0; i < 6; ++i) out.Add(Bell(NoteHz(run[i]), 0.3), 0.06 * i, 0.6);
  for (int strike = 0; strike < 3; ++strike) {
    for (int note : {84, 88, 91, 96}) out.Add(Bell(NoteHz(note), strike == 2 ? 1.2 : 0.4), 0.4 + 0.18 * strike, 0.35);
  }
  return Saturate(out, 3.0);
}

Wave NoDice() {
  // No win: a low, flat buzzer sounding twice, the second lower and longer.
  const auto buzz = [](double pitch, double seconds) {
    return LowPass(Tone(Shape::kSaw, pitch, seconds) + Tone(Shape::kSquare, pitch * 1.06, seconds), 1200.0) *
           Line({{0.0, 0.0}, {0.01, 1.0}, {seconds - 0.05, 0.9}, {seconds, 0.0}});
  };
  Wave out = buzz(110.0, 0.3);
  out.Add(buzz(98.0, 0.55), 0.4, 1.0);
  return Saturate(out, 1.5);
}

Wave Sting() {
  // The studio's signature: a swish into a warm, strummed chord that blooms
  // and rings out with a shimmer above.
  Wave out = Whoosh(300.0, 4000.0, 0.35, 157) * 0.4;
  const int chord[] = {50, 57, 62, 66, 69};
  for (int i = 0; i < 5; ++i) {
    const Wave string = Fm(NoteHz(chord[i]), 2.0, Line({{0.0, 0.5}, {0.3, 2.5}, {2.2, 0.8}}), 2.2) *
                        Wobble(Line({{0.0, 0.0}, {0.15, 1.0}, {2.2, 0.0}}), 4.5, 0.15);
    out.Add(string, 0.3 + 0.04 * i, 0.3);
  }
  out.Add(Bell(NoteHz(90), 1.5), 0.5, 0.15);
  return Echo(out, 0.12, 0.3, 3);
}

}  // namespace sound::recipe
