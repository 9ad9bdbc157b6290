/*
 * Paints the arena with cairo in two passes and renders the small pictures of its moving parts.
 * PaintArenaFloor lays shadows and the charger's niche first; PaintArena then covers the ground
 * with the frame, the splitter and the pools. Both work in field coordinates, where y grows
 * upwards, and turn them into picture rows through kWhole. The eye, charger and counter pictures
 * all come from PicturesOf, which calls a draw function once per value and keeps the results in
 * the values' order.
 */
#include "tables/arena_art.h"

#include <cmath>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"

namespace content::tables {

namespace {

const FieldFrame kWhole{kArenaField};

// The sea's rows over the drain, and the channel's from pool to pool.
constexpr int kSeaRows = 44;
// The shore's height without waves. The last sea row is 43, so a wave of 10 or more would be cut
// off flat there.
constexpr int kShore = 34;
constexpr int kChannelFoot = 336;
constexpr int kChannelHead = 366;

}  // namespace

void PaintArenaFloor(cairo_t* cr, const Arena& arena, Rgb niche, Rgb glow, double glowAlpha) {
  const Rect& c = arena.charger;
  // The niche reaches 1 pixel left of the charger, 5 right, 8 above and 6 below: a 16 by 12
  // charger gets a niche of 22 by 26.
  paint::RoundedRect(cr, c.x0 - 1, kWhole.Y(c.y1) - 8, c.Width() + 6, c.Height() + 14, 3);
  paint::Colour(cr, niche);
  cairo_fill(cr);
  paint::Glow(cr, c.x0 + 10, kWhole.Y(c.y1), 22, glow, glowAlpha);
  for (const Vector b : arena.bumperCentres) {
    paint::Glow(cr, b.x + 3, kWhole.Y(b.y) + 3, kArenaBumperRadius + 6, {0, 0, 0}, 0.6);
  }
}

void PaintArena(cairo_t* cr, const StagePalette& palette, const Arena& arena, const FrameColours& colours,
                Rgb laneFloor, const PoolFlow& flow) {
  PaintFrame(cr, kWhole, arena.frame, colours, laneFloor);
  RaisedPiece(cr, kWhole, arena.splitter, colours.arch, colours.ink);
  cairo_save(cr);
  // Smoothed edges would blend in colours outside the cycle, so the pools are drawn without
  // antialiasing; the save and restore around them keep that setting from the caller's later
  // drawing.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const Rect open = arena.frame.open;
  for (int y = 0; y < kSeaRows; ++y) {
    for (int x = open.x0; x < open.x1; ++x) {
      const double wave = flow.swell * std::sin(x / flow.swellPeriod) +
                          flow.ripple * std::sin(x / flow.ripplePeriod + y * flow.rippleRise);
      if (y > kShore + wave) continue;
      // Adding the wave to the colour position as well as to the shore makes the colour bands bend
      // with the water's edge.
      CyclePixel(cr, palette, kWhole, x, y, (kSeaRows - y) * flow.seaFlow + wave + x * flow.seaDrift);
    }
  }
  const Vector boss{arena.bossAt.x + kBossSize.x / 2.0, arena.bossAt.y + 26.0};
  const Vector special{arena.specialAt.x + kSpecialSize.x / 2.0, arena.specialAt.y + 10.0};
  CyclePool(cr, palette, kWhole, boss, 112, 40);
  CyclePool(cr, palette, kWhole, special, 34, 14);
  for (int y = kChannelFoot; y < kChannelHead; ++y) {
    // A channelWidth of 6 swings between 4 and 8 pixels on either side. The channel follows boss.x
    // alone, so it meets the special's pool only if the two stand nearly above each other.
    const double half = flow.channelWidth + 2 * std::sin(y / flow.channelPeriod);
    for (int x = int(boss.x - half); x <= int(boss.x + half); ++x) {
      CyclePixel(cr, palette, kWhole, x, y, (kChannelHead - y) * flow.channelFlow + x * 0.2);
    }
  }
  cairo_restore(cr);
}

std::vector<Bitmap> PicturesOf(StageWriter& stage, Point size, const std::vector<double>& values,
                               const std::function<void(cairo_t*, double)>& draw) {
  std::vector<Bitmap> pictures;
  for (const double value : values) {
    pictures.push_back(stage.Shape(PictureOf(size.x, size.y, [&](cairo_t* cr) { draw(cr, value); })));
  }
  return pictures;
}

EyeArt EyePictures(StageWriter& stage, const std::function<void(cairo_t*, double)>& draw) {
  // The looks are taken by index, so the order of these values decides which picture EyeArt gets
  // as left, ahead and right.
  const std::vector<Bitmap> looks = PicturesOf(stage, kEyeSize, {-1, 0, 1}, draw);
  return {looks[0], looks[1], looks[2]};
}

void ChargerPictures(StageWriter& stage, const Arena& arena, const ChargerColours& colours, ArenaArt& art) {
  const int w = arena.charger.Width();
  const int h = arena.charger.Height();
  const auto draw = [&](cairo_t* cr, double heat) {
    // The half-pixel offsets put the 1-pixel outline on pixel centres, which keeps it sharp.
    paint::RoundedRect(cr, 0.5, 2.5, w - 1, h - 3, 2);
    paint::LitGradient(cr, 0, 2, w, h - 2, colours.basin, colours.basinShade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    paint::Colour(cr, colours.ink);
    cairo_stroke(cr);
    cairo_rectangle(cr, 3, 0.5, w - 6, 3.5);
    paint::Colour(cr, Mix(colours.cold, colours.hot, heat));
    cairo_fill(cr);
    // Heat widens and strengthens the glow together: at 0.15 the radius is 5.6 and the alpha about
    // 0.52, at 1.0 they are 9 and 0.9.
    paint::Glow(cr, w / 2.0, 2, 5 + 4 * heat, colours.glow, 0.45 + 0.45 * heat);
  };
  art.charger = PicturesOf(stage, {w, h}, {0.15}, draw).front();
  art.chargerGlows = PicturesOf(stage, {w, h}, {0.55, 1.0, 0.75}, draw);
}

std::vector<Bitmap> CounterPictures(StageWriter& stage, const Arena& arena,
                                    const std::function<void(cairo_t*, int)>& draw) {
  // Picture k shows k lamps. The table's counter uses index 0 at the start and goes up to index 7,
  // so all eight are needed.
  return PicturesOf(stage, {arena.counter.Width(), arena.counter.Height()}, {0, 1, 2, 3, 4, 5, 6, 7},
                    [&](cairo_t* cr, double lit) { draw(cr, static_cast<int>(lit)); });
}

}  // namespace content::tables
