/*
 * Keeps the 256 colours of one stage and derives from them the table that maps each entry to its
 * shaded versions. The constructor lays down the interface and white ramps, Ramp and Exact hand
 * out art entries upwards through nextArt_, and FreeSlots lists what is left for Fill. nextArt_
 * does not look at taken_, so exact colours and ramps must come before Fill uses the free entries.
 * Dac and ShadeTable read the colours as they stand and belong after the last change.
 */
#include "builder/stage_palette.h"

#include <cstdlib>
#include <string>

#include "builder/fail.h"

namespace content {

namespace {

const Rgb kWarmWhite{255, 244, 214};

// What each row of the shade table does to a colour.
Rgb ShadeRow(int row, Rgb c) {
  using namespace shade;
  if (row == kShadow) return Scale(c, 0.5);
  if (row == kLighten) return Mix(c, {255, 255, 255}, 0.3);
  if (row == kDim) {
    // Green weighs most: (90, 180, 45) gives (270 + 720 + 90) / 9 = 120 before the grey is
    // darkened.
    const auto grey = static_cast<uint8_t>((c.r * 3 + c.g * 4 + c.b * 2) / 9);
    return Scale({grey, grey, grey}, 0.7);
  }
  if (row == kReflector) return Mix(c, kWarmWhite, 0.5);
  // The factor falls from 0.88 in the first row to 0.88 - 0.66 = 0.22 in the seventh.
  if (row >= kShadowRamp && row < kShadowRamp + kShadowRows) return Scale(c, 0.88 - 0.11 * (row - kShadowRamp));
  if (row >= kGlowRamp && row < kGlowRamp + kGlowRows) return Mix(c, kWarmWhite, 0.1 * (row - kGlowRamp + 1));
  if (row == kFlash) return Mix(c, {255, 255, 255}, 0.75);
  if (row == kRedTint) return Mix(c, {255, 40, 24}, 0.45);
  if (row == kGreenTint) return Mix(c, {60, 255, 120}, 0.4);
  if (row == kNightTint) return Mix(Scale(c, 0.6), {40, 60, 140}, 0.3);
  return c;
}

int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  // A squared distance, enough for comparing, with green weighted most and red least. Its largest
  // value, 9 * 255 * 255 = 585225, fits an int easily.
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

[[noreturn]] void Full(const char* what) { Fail(std::string("the stage palette has no room for ") + what); }

}  // namespace

StagePalette::StagePalette() {
  taken_[0] = true;
  auto ramp = [this](int first, Rgb dark, Rgb light, int count) {
    for (int i = 0; i < count; ++i) {
      // The share of light goes from 0 to 1 in equal steps, 1/7 each for 8 shades. A single shade
      // would make it 0 / 0, so it is given 0.
      colours_[first + i] = Mix(dark, light, count == 1 ? 0.0 : double(i) / (count - 1));
      taken_[first + i] = true;
    }
  };
  ramp(ui::kInk, {0, 0, 0}, {0, 0, 0}, 1);
  ramp(ui::kSteel, {34, 38, 52}, {226, 232, 244}, 8);
  ramp(ui::kGold, {92, 52, 8}, {255, 240, 150}, 6);
  ramp(ui::kRed, {96, 10, 14}, {255, 110, 90}, 4);
  ramp(ui::kGreen, {12, 80, 24}, {130, 240, 120}, 4);
  ramp(ui::kBlue, {16, 30, 110}, {120, 170, 255}, 4);
  ramp(ui::kJade, {8, 84, 64}, {120, 236, 186}, 4);
  ramp(kWhiteFirst, {214, 218, 226}, {255, 255, 255}, 8);
}

int StagePalette::Take(Rgb colour) {
  const int found = Find(colour);
  // Only a match in the art or white range is reused. A colour found lower down, for instance in
  // the cycle range where it would change, gets an art entry of its own.
  if (found >= kArtFirst) return found;
  if (nextArt_ >= kWhiteFirst) Full("another exact colour");
  colours_[nextArt_] = colour;
  taken_[nextArt_] = true;
  return nextArt_++;
}

int StagePalette::Ramp(Rgb dark, Rgb light, int count) {
  // Room is checked for the whole ramp before anything is stored. Equal colours elsewhere are not
  // reused, so the shades are consecutive and shade i sits at the returned index plus i.
  if (nextArt_ + count > kWhiteFirst) Full("a ramp");
  const int first = nextArt_;
  for (int i = 0; i < count; ++i) {
    colours_[nextArt_] = Mix(dark, light, count == 1 ? 0.0 : double(i) / (count - 1));
    taken_[nextArt_++] = true;
  }
  return first;
}

int StagePalette::Ramp(std::initializer_list<Rgb> shades) {
  if (nextArt_ + int(shades.size()) > kWhiteFirst) Full("a ramp");
  const int first = nextArt_;
  for (Rgb shade : shades) {
    colours_[nextArt_] = shade;
    taken_[nextArt_++] = true;
  }
  return first;
}

int StagePalette::Exact(Rgb colour) { return Take(colour); }

int StagePalette::Cycle(const std::vector<Rgb>& colours) {
  // Once a cycle with colours is set, a second call fails, as does one with more than 16 colours.
  if (int(colours.size()) > kCycleCount || cycleCount_ != 0) Full("the cycle");
  for (size_t i = 0; i < colours.size(); ++i) {
    colours_[kCycleFirst + i] = colours[i];
    taken_[kCycleFirst + i] = true;
  }
  cycleCount_ = int(colours.size());
  return cycleCount_;
}

// An untaken entry can pass this test, so Nearest checks taken_ as well.
bool StagePalette::IsPickable(int index) const {
  if (index == 0) return false;
  // A cycling entry changes colour: only pixels drawn in it may use it.
  return !(index >= kCycleFirst && index < kCycleFirst + kCycleCount && taken_[index]);
}

std::vector<int> StagePalette::FreeSlots() const {
  std::vector<int> slots;
  for (int i = 1; i < 256; ++i) {
    if (!taken_[i]) slots.push_back(i);
  }
  return slots;
}

// Overwrites the entry without a check, so the index should be one that FreeSlots listed.
void StagePalette::Fill(int index, Rgb colour) {
  colours_[index] = colour;
  taken_[index] = true;
}

int StagePalette::Find(Rgb colour) const {
  for (int i = 1; i < 256; ++i) {
    if (taken_[i] && colours_[i] == colour) return i;
  }
  return -1;
}

int StagePalette::FindNear(Rgb colour) const {
  // Without an exact match, the lowest index within 2 on all three channels wins, even if a later
  // one is closer.
  constexpr int kSlack = 2;
  const int exact = Find(colour);
  if (exact >= 0) return exact;
  for (int i = 1; i < 256; ++i) {
    const Rgb c = colours_[i];
    if (taken_[i] && std::abs(c.r - colour.r) <= kSlack && std::abs(c.g - colour.g) <= kSlack &&
        std::abs(c.b - colour.b) <= kSlack) {
      return i;
    }
  }
  return -1;
}

int StagePalette::Nearest(Rgb colour) const {
  // The constructor always takes ink, so there is an answer from the start. The strict comparison
  // below keeps the lower index on a tie.
  int best = ui::kInk;
  int bestDistance = Distance(colour, colours_[best]);
  for (int i = 1; i < 256; ++i) {
    if (!taken_[i] || !IsPickable(i)) continue;
    const int d = Distance(colour, colours_[i]);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

std::array<uint8_t, 768> StagePalette::Dac() const {
  std::array<uint8_t, 768> dac{};
  for (int i = 0; i < 256; ++i) {
    dac[3 * i] = ToDac(colours_[i].r);
    dac[3 * i + 1] = ToDac(colours_[i].g);
    dac[3 * i + 2] = ToDac(colours_[i].b);
  }
  return dac;
}

std::array<uint8_t, shade::kRows * 256> StagePalette::ShadeTable() const {
  std::array<uint8_t, shade::kRows * 256> table{};
  // Row 0 leaves each entry as it is; Nearest could swap it for an equal colour at a lower index.
  for (int d = 0; d < 256; ++d) table[d] = static_cast<uint8_t>(d);
  for (int row = 1; row < shade::kRows; ++row) {
    // Nearest never answers 0, so shading cannot turn a pixel into the entry that is transparent
    // in shapes.
    for (int d = 0; d < 256; ++d) table[row * 256 + d] = static_cast<uint8_t>(Nearest(ShadeRow(row, colours_[d])));
  }
  return table;
}

}  // namespace content
