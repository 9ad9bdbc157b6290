#pragma once

#include <cstdint>

#include "sound/oscillators.h"
#include "sound/wave.h"

// The small sounds most effects are built from. Each peaks near 1, so a
// recipe's gains read as shares of the mix.
namespace sound {

// The pitch of a MIDI note number (69 is A at 440 Hz).
double NoteHz(int note);

// A body knocked from below: a sine falling fast from one pitch to another,
// the knock of a solenoid or of a ball on wood.
Wave Thump(double from, double to, double seconds);
// The bright edge of a hit: noise above cutoff, gone in a few milliseconds.
Wave Click(double seconds, double cutoff, uint32_t seed);
// A bell at pitch (its strike tone) with its minor-third colour, ringing out
// over ring seconds.
Wave Bell(double pitch, double ring);
// A short rap of noise around centre, gone in seconds: wood, plastic, a
// latch, a key.
Wave Rap(double centre, double q, double seconds, uint32_t seed);
// Struck metal with inharmonic modes: plates, coins, shields, gears.
Wave Metal(double pitch, double ring);
// An explosion: noise through a low-pass that closes from brightness (Hz),
// with a low body under it.
Wave Blast(double seconds, double brightness, uint32_t seed);
// Air rushing past: band-limited noise swept from one centre to another,
// swelling and fading.
Wave Whoosh(double from, double to, double seconds, uint32_t seed);
// A played note with a soft start and end, for melodies and chords.
Wave Note(Shape shape, double pitch, double seconds);

}  // namespace sound
