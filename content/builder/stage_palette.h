#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "builder/colour.h"

namespace content {

// The palette entries every stage shares: text and panel colours at fixed
// indices, so fonts and panels look the same on every screen.
namespace ui {
inline constexpr int kInk = 1;      // opaque black: outlines, text shadows
inline constexpr int kSteel = 2;    // 8 cool greys, dark to light
inline constexpr int kGold = 10;    // 6 golds, dark to pale
inline constexpr int kRed = 16;     // 4 reds, dark to light
inline constexpr int kGreen = 20;   // 4 greens
inline constexpr int kBlue = 24;    // 4 blues
inline constexpr int kJade = 28;    // 4 jades, the game's own colour
inline constexpr int kWhite = 255;  // pure white (248-255 run from pale grey to white)
}  // namespace ui

// Rows of the shade table that lightmaps and highlights pick.
namespace shade {
inline constexpr int kShadow = 1;      // a drop shadow: half as bright
inline constexpr int kLighten = 2;     // a soft light
inline constexpr int kDim = 3;         // unlit, greyed
inline constexpr int kReflector = 4;   // a reflector lit by a hit
inline constexpr int kShadowRamp = 5;  // 7 rows, light to deep shadow
inline constexpr int kShadowRows = 7;
inline constexpr int kGlowRamp = 12;  // 8 rows, faint to strong warm glow
inline constexpr int kGlowRows = 8;
inline constexpr int kFlash = 20;      // the life meter's flash
inline constexpr int kRedTint = 21;    // hurt
inline constexpr int kGreenTint = 22;  // charged
inline constexpr int kNightTint = 23;  // moonlight
inline constexpr int kRows = 24;
}  // namespace shade

// One stage's 256 colours: 0 black (transparent in shapes); 1-31 the shared
// interface colours; 32-47 the range a palette cycle turns; 48-247 the art,
// exact ramps first and the rest chosen by the quantizer; 248-255 white.
class StagePalette {
 public:
  static constexpr int kUiFirst = 1;
  static constexpr int kCycleFirst = 32;
  static constexpr int kCycleCount = 16;
  static constexpr int kArtFirst = 48;
  static constexpr int kWhiteFirst = 248;

  StagePalette();

  // Exact colours kept as they are: a ramp of `count` shades from dark to
  // light, or the given shades; answers the first index.
  int Ramp(Rgb dark, Rgb light, int count);
  int Ramp(std::initializer_list<Rgb> shades);
  int Exact(Rgb colour);
  // The colours a palette cycle turns through, at kCycleFirst; answers their count.
  int Cycle(const std::vector<Rgb>& colours);

  Rgb At(int index) const { return colours_[index]; }
  bool IsTaken(int index) const { return taken_[index]; }
  // Whether the quantizer may pick this entry for a picture's pixel.
  bool IsPickable(int index) const;
  // The entries the quantizer fills, in order.
  std::vector<int> FreeSlots() const;
  void Fill(int index, Rgb colour);
  // The first entry of exactly this colour (cycling ones too), or -1.
  int Find(Rgb colour) const;
  // The same, allowing each channel to be off by a little.
  int FindNear(Rgb colour) const;
  // The nearest pickable entry.
  int Nearest(Rgb colour) const;

  // 768 bytes of 6-bit values, as the stage file holds them.
  std::array<uint8_t, 768> Dac() const;
  // The 24 rows of 256 entries that lightmaps and highlights read.
  std::array<uint8_t, shade::kRows * 256> ShadeTable() const;

 private:
  int Take(Rgb colour);

  std::array<Rgb, 256> colours_{};
  std::array<bool, 256> taken_{};
  int nextArt_ = kArtFirst;
  int cycleCount_ = 0;
};

}  // namespace content
