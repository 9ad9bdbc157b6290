// The story: text rising over a jungle night whose clouds, hills and
// canopy drift past at their own speeds.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "stages/stages.h"
#include "table/menus.h"
#include "table/scroll_scenes.h"

namespace content {

namespace {

// The number of rows sets the height of the story picture and so how long the stage runs: 19 rows
// of kLine pixels make 380.
constexpr const char* kStory[] = {
    "Deep in the jungle",
    "stands the Jade Temple.",
    "",
    "For a thousand years",
    "its flippers slept.",
    "",
    "Tonight its lamps",
    "are lit again.",
    "",
    "The serpent guards",
    "the first hall.",
    "Beyond it wait",
    "the dragon of the volcano,",
    "the ghost of the manor",
    "and the machine fortress.",
    "",
    "Only a steady hand",
    "and a silver ball",
    "can wake the jade.",
};
constexpr int kLine = 20;
constexpr int kHeadingHeight = 40;
// Ticks for each pixel the text climbs. The wait before the stage ends is multiplied by it too, so
// a change of speed keeps both in step.
constexpr int kScrollPeriod = 2;

Art Sky() {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  paint::VerticalGradient(cr, 0, {6, 10, 34}, kScreenHeight, {30, 70, 96});
  cairo_paint(cr);
  Random random(7);
  for (int i = 0; i < 90; ++i) {
    const double y = random.Between(0, 150);
    // Stars fade towards the horizon: at y = 0 they keep their full random strength, at y = 150
    // about 0.12 of it. The divisor must stay above the largest y, or the opacity would turn
    // negative.
    paint::Colour(cr, {255, 255, 240}, random.Between(0.2, 0.9) * (1 - y / 170));
    // Rounding down to whole pixels keeps each star one crisp dot; cairo would smear a fractional
    // position over its neighbours.
    cairo_rectangle(cr, std::floor(random.Between(0, kScreenWidth)), std::floor(y), 1, 1);
    cairo_fill(cr);
  }
  paint::Glow(cr, 70, 60, 36, {220, 240, 255}, 0.5);
  cairo_arc(cr, 70, 60, 13, 0, 2 * M_PI);
  paint::RadialGradient(cr, 66, 56, 14, {255, 255, 240}, {190, 210, 220});
  cairo_fill(cr);
  return art;
}

// Soft clouds that tile side by side: light laid over the sky.
Art Clouds() {
  Art art(kScreenWidth, 90);
  cairo_t* cr = art.Cr();
  Random random(3);
  for (int i = 0; i < 14; ++i) {
    const double x = random.Between(0, kScreenWidth);
    const double y = random.Between(30, 70);
    const double r = random.Between(12, 26);
    // Each cloud is drawn three times, one screen width apart, so what sticks out past one edge
    // comes in at the other and the tiles join without a seam.
    for (double shift : {-double(kScreenWidth), 0.0, double(kScreenWidth)}) {
      cairo_save(cr);
      cairo_translate(cr, x + shift, y);
      // Stretches the round glow into a flat cloud: a radius of 20 becomes 48 across and 14 up and
      // down. The save and restore around it stop the scaling from piling up over the copies.
      cairo_scale(cr, 2.4, 0.7);
      paint::Glow(cr, 0, 0, r, {0, 0, 0}, 0.9);
      cairo_restore(cr);
    }
  }
  return art;
}

// A ridge line that wraps round, filled down to the bottom of the tile.
Art Ridge(int height, double base, double swing, double wave, Rgb top, Rgb bottom, uint32_t seed) {
  Art art(kScreenWidth, height);
  cairo_t* cr = art.Cr();
  Random random(seed);
  const double phase = random.Between(0, 6);
  cairo_move_to(cr, 0, height);
  for (int x = 0; x <= kScreenWidth; x += 4) {
    // t covers one full turn across the tile, so wave must be a whole number for the left and
    // right ends to meet.
    const double t = 2 * M_PI * x / kScreenWidth;
    // Heights stay within 1.4 swings of base. With base 40 and swing 12 the line lies between 23.2
    // and 56.8, inside a tile of 80.
    cairo_line_to(cr, x, base - swing * std::sin(wave * t + phase) - swing * 0.4 * std::sin(3 * wave * t));
  }
  cairo_line_to(cr, kScreenWidth, height);
  cairo_close_path(cr);
  paint::VerticalGradient(cr, base - swing, top, height, bottom);
  cairo_fill(cr);
  return art;
}

// The near canopy: round crowns of leaves, lit from the upper left.
Art Canopy() {
  Art art(kScreenWidth, 60);
  cairo_t* cr = art.Cr();
  Random random(5);
  for (int i = 0; i < 26; ++i) {
    const double x = i * kScreenWidth / 26.0 + random.Between(-4, 4);
    const double y = random.Between(22, 36);
    const double r = random.Between(12, 18);
    for (double shift : {-double(kScreenWidth), 0.0, double(kScreenWidth)}) {
      cairo_arc(cr, x + shift, y, r, 0, 2 * M_PI);
      paint::RadialGradient(cr, x + shift - r / 3, y - r / 3, r * 1.4, {40, 96, 60}, {6, 24, 16});
      cairo_fill(cr);
    }
  }
  // Drawn last, this strip closes the gaps between the crowns along the bottom 20 rows and hides
  // their lower parts.
  cairo_rectangle(cr, 0, 40, kScreenWidth, 20);
  paint::Colour(cr, {6, 20, 14});
  cairo_fill(cr);
  return art;
}

Art Story(const StagePalette& palette) {
  const int lines = int(std::size(kStory));
  Art art(280, lines * kLine);
  const PixelTextStyle style{.colours = {palette.At(ui::kSteel + 7), palette.At(ui::kSteel + 6)},
                             .shadow = palette.At(ui::kInk)};
  for (int i = 0; i < lines; ++i) {
    // Centres each row in the 280 pixel picture; a row wider than that would start left of the
    // edge and be cut off.
    DrawPixelText(art.Cr(), kStory[i], (280 - PixelTextWidth(kStory[i], 16)) / 2, i * kLine, style);
  }
  return art;
}

// A picture tiled across its band and drifting left by one pixel every period.
GameComponent* Drifting(const Rect& band, const Bitmap& picture, int32_t period, int32_t z) {
  auto* scene = new ParallaxScene(band, picture, {0, 0});
  scene->SetZ(z);
  return new PeriodicScroller(scene, period, {-1, 0});
}

}  // namespace

void BuildBegin(StageWriter& stage) {
  stage.Music(music::kBegin, -1);
  stage.Picture({0, 0}, stage.Opaque(Sky()), StageWriter::kBackground);
  // The bands are given by their edges, counted up from the bottom of the screen, and each is as
  // high as its tile: 130 to 220 for the 90 rows of cloud. Periods shrink from 6 to 1 towards the
  // front, so nearer layers drift faster.
  stage.Add(Drifting({0, 130, kScreenWidth, 220}, stage.Light(Clouds(), shade::kGlowRamp, 4), 6, 0),
            StageWriter::kBackground + 1);
  stage.Add(
      Drifting({0, 30, kScreenWidth, 110}, stage.Shape(Ridge(80, 40, 12, 2, {70, 60, 110}, {40, 34, 70}, 1)), 4, 0),
      StageWriter::kBackground + 2);
  stage.Add(Drifting({0, 10, kScreenWidth, 80}, stage.Shape(Ridge(70, 36, 10, 3, {30, 60, 60}, {14, 30, 30}, 2)), 2, 0),
            StageWriter::kBackground + 3);
  stage.Add(Drifting({0, 0, kScreenWidth, 60}, stage.Shape(Canopy()), 1, 0), StageWriter::kBackground + 4);

  Art heading(kScreenWidth, kHeadingHeight);
  paint::VerticalGradient(heading.Cr(), 0, {4, 8, 24}, kHeadingHeight, {4, 8, 24});
  cairo_paint(heading.Cr());
  paint::TitleCentred(heading.Cr(), "The Jade Temple", 160, 28, {.size = 22, .shadow = 2});
  // The opaque heading lies one layer above the text, whose window ends at the heading's lower
  // edge.
  stage.Picture({0, kScreenHeight - kHeadingHeight}, stage.Opaque(heading), StageWriter::kOverlay);

  // The story rises from below the screen into the heading and away.
  const Bitmap story = stage.Shape(Story(stage.Palette()), false);
  // Edges 20 and 300 leave exactly the 280 pixels that Story draws.
  const Rect window{20, 0, 300, kScreenHeight - kHeadingHeight};
  // Starting one full text height down puts the whole story below the window.
  auto* text = new ScrollScene(window, story, {0, -int32_t(story.Height())});
  stage.Add(new PeriodicScroller(text, kScrollPeriod, {0, 1}), StageWriter::kOverlay - 1);

  // The text must climb its own height plus the window's before the last row has left at the top.
  // Each pixel takes kScrollPeriod ticks, hence the product in the wait below.
  const int32_t travel = int32_t(story.Height()) + window.Height();
  Scripts leave;
  leave.Add("Start", {cmd::Wait(travel * kScrollPeriod), cmd::EndStage(StageIndex::Title)});
  leave.Add("Quit", {cmd::FadeToBlack(1, 16), cmd::EndStage(StageIndex::Title)});
  stage.Act(new Actor(new QuitSelect(Scripted(new TranslucentView(Rect{0, 0, 1, 1}), leave))));
}

}  // namespace content
