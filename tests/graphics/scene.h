#pragma once

// The scene the headless drawing test draws and checks.

#include <cstdint>

#include "graphics/rect.h"

namespace scene {

constexpr uint8_t kBlue = 3;
constexpr uint8_t kRed = 1;
constexpr uint8_t kWhite = 4;
// Entries 0 to 4: black, red, green, blue, white.
constexpr uint8_t kPalette[15] = {0, 0, 0, 63, 0, 0, 0, 63, 0, 0, 0, 63, 63, 63, 63};

// The left half and the lower right quarter; the upper right stays as cleared.
constexpr Rect kDirty[] = {{0, 0, 160, 240}, {160, 0, 320, 120}};

constexpr const char* kPlus[8] = {"...XX...", "...XX...", "...XX...", "XXXXXXXX",
                                  "XXXXXXXX", "...XX...", "...XX...", "...XX..."};
constexpr Point kPlusAt{100, 50};
constexpr Point kCutPlusAt{156, 150};  // its right half lies outside the dirty area

constexpr const char* kGlyphH[8] = {"X....X..", "X....X..", "X....X..", "XXXXXX..",
                                    "X....X..", "X....X..", "X....X..", "........"};
constexpr const char* kGlyphI[8] = {"XXXXX...", "..X.....", "..X.....", "..X.....",
                                    "..X.....", "..X.....", "XXXXX...", "........"};
constexpr Point kTextAt{10, 200};

}  // namespace scene
