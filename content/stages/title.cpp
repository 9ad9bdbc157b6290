// The title: dusk over the jungle temple, the game's name under a marquee of
// running bulbs, and three screens on the play field: the menu, the options
// (balls, music test, sound test) and the credits.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "foundation/ordered_collection.h"
#include "kernel/actor.h"
#include "kernel/cycle_256_color.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/stages.h"
#include "stages/title_screens.h"
#include "table/menus.h"
#include "table/number_views.h"
#include "table/pinball_options.h"
#include "table/scroll_scenes.h"

namespace content {

namespace {

// Where SelectStart puts its cursor for the four entries, top to bottom.
constexpr int kCursorX = 105;
// The heights are in screen coordinates, growing upwards, so the first entry has the largest.
// MenuPanel places its text by them and MenuScreen starts the cursor at the first, so text and
// cursor shift together when one changes.
constexpr int kEntryY[SelectStart::kEntries] = {111, 91, 71, 51};
constexpr int kCursorSize = 14;

// BuildTitle adds the screens in this order, and the menu's OpenScreen messages carry these
// numbers. kMenuScreen in title_screens.cpp repeats the menu's 0, so a new order has to be made in
// all three places.
enum Screen : int32_t { kMenu = 0, kOptions = 1, kCredits = 2 };

// Stacks the tiers upwards from base, in picture coordinates where y grows downwards. Each loses
// 16% of the full width, not of the tier below: a width of 100 gives 100, 84, 68, 52 and 36. The
// shrine is a fixed 22 wide, so a temple narrower than about 61 would leave it overhanging the top
// tier.
void DrawTemple(cairo_t* cr, double x, double base, double width, Rgb stone) {
  const int tiers = 5;
  for (int t = 0; t < tiers; ++t) {
    const double w = width * (1.0 - t * 0.16);
    const double top = base - (t + 1) * 13;
    cairo_rectangle(cr, x - w / 2, top, w, 13);
    paint::LitGradient(cr, x - w / 2, top, w, 13, Mix(stone, {255, 200, 150}, 0.18), Scale(stone, 0.6));
    cairo_fill(cr);
    cairo_rectangle(cr, x - w / 2, top, w, 1);
    paint::Colour(cr, Mix(stone, {255, 210, 160}, 0.35));
    cairo_fill(cr);
  }
  // The shrine on top, its doorway lit from within.
  cairo_rectangle(cr, x - 11, base - tiers * 13 - 16, 22, 16);
  paint::Colour(cr, Scale(stone, 0.9));
  cairo_fill(cr);
  cairo_rectangle(cr, x - 4, base - tiers * 13 - 11, 8, 11);
  paint::Colour(cr, {255, 190, 90});
  cairo_fill(cr);
  paint::Glow(cr, x, base - tiers * 13 - 6, 18, {255, 170, 60}, 0.35);
}

// The trunk bends from its foot to a crown moved sideways by lean, and a negative lean tips it
// left. The fronds all start at that crown.
void DrawPalm(cairo_t* cr, double x, double base, double height, double lean, Rgb colour) {
  paint::Colour(cr, colour);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, base);
  cairo_curve_to(cr, x + lean * 0.3, base - height * 0.5, x + lean * 0.8, base - height * 0.8, x + lean, base - height);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    // The angle runs from -pi to 0, so its cosine spreads the six fronds from full left to full
    // right. Lengths alternate between 20 and 26, and each tip hangs 10 below the crown.
    const double a = -M_PI + i * M_PI / 5;
    const double len = 20 + (i % 2) * 6;
    cairo_move_to(cr, x + lean, base - height);
    cairo_curve_to(cr, x + lean + std::cos(a) * len * 0.5, base - height - 8, x + lean + std::cos(a) * len,
                   base - height + std::sin(a + M_PI) * -4 + 6, x + lean + std::cos(a) * len, base - height + 10);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// Paints strictly from back to front, since each layer covers what was drawn before it. The glow
// comes before the temple for that reason, and the name goes on last.
Art Backdrop() {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  // The gradient ends at 200, below which cairo carries on the last colour. The hills hide that
  // part.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 200);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 8 / 255.0, 6 / 255.0, 36 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 70 / 255.0, 30 / 255.0, 96 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.85, 200 / 255.0, 90 / 255.0, 80 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 250 / 255.0, 170 / 255.0, 90 / 255.0);
  cairo_set_source(cr, sky);
  // cairo_set_source holds its own reference, so the pattern outlives this call until the paint is
  // done, and nothing leaks.
  cairo_pattern_destroy(sky);
  cairo_paint(cr);
  Random random(11);
  for (int i = 0; i < 70; ++i) {
    const double x = random.Between(0, kScreenWidth);
    const double y = random.Between(0, 110);
    // Stars fade towards the horizon: the factor is 1 at the top and about 0.15 at y 110. Dividing
    // by 130, more than the largest y, keeps it above zero.
    paint::Colour(cr, {255, 250, 230}, random.Between(0.3, 1.0) * (1.0 - y / 130));
    // Whole coordinates make the square cover exactly one pixel; a fractional corner would smear
    // the star over its neighbours.
    cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    cairo_fill(cr);
  }
  paint::Glow(cr, 262, 150, 70, {255, 190, 110}, 0.45);
  // Far hills, the temple, the near jungle.
  cairo_move_to(cr, 0, 190);
  // The ridge stays between 163 and 189, above the temple's base at 196, and the shape is filled
  // down to 240. No sky can therefore show beneath the temple.
  for (int x = 0; x <= kScreenWidth; x += 20)
    cairo_line_to(cr, x, 176 + 8 * std::sin(x / 37.0) + 5 * std::cos(x / 13.0));
  cairo_line_to(cr, kScreenWidth, 240);
  cairo_line_to(cr, 0, 240);
  cairo_close_path(cr);
  paint::VerticalGradient(cr, 170, {70, 50, 90}, 240, {30, 20, 46});
  cairo_fill(cr);
  DrawTemple(cr, 262, 196, 100, {96, 74, 100});
  cairo_move_to(cr, 0, 210);
  for (int x = 0; x <= kScreenWidth; x += 8) cairo_line_to(cr, x, 204 + 6 * std::sin(x / 9.0) + 4 * std::sin(x / 23.0));
  cairo_line_to(cr, kScreenWidth, 240);
  cairo_line_to(cr, 0, 240);
  cairo_close_path(cr);
  paint::Colour(cr, {16, 30, 28});
  cairo_fill(cr);
  DrawPalm(cr, 22, 236, 70, 14, {14, 26, 24});
  DrawPalm(cr, 52, 236, 52, -10, {18, 34, 30});
  DrawPalm(cr, 304, 236, 60, -14, {14, 26, 24});
  paint::TitleCentred(cr, "JADEFLIP", 160, 62,
                      {.size = 46, .top = {255, 244, 170}, .bottom = {214, 96, 20}, .shadow = 4});
  return art;
}

// The marquee around the name: bulbs in the cycling colours, every fourth
// lit in turn.
Art Marquee(const std::vector<Rgb>& bulbs) {
  Art art(kScreenWidth, 90);
  cairo_t* cr = art.Cr();
  // Smoothed edges would mix in colours outside the cycle, and those pixels would not change along
  // with their bulb.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The count runs on through all four sides: 36 bulbs along the top, 8 down, 36 back and 8 up.
  // That makes 88, a multiple of the four colours, so the last bulb meets the first with the
  // pattern unbroken. Another spacing or number of colours needs the same check.
  int n = 0;
  auto bulb = [&](double x, double y) {
    cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
    paint::Colour(cr, bulbs[n++ % bulbs.size()]);
    cairo_fill(cr);
  };
  for (int x = 20; x <= 300; x += 8) bulb(x, 8);
  // The sides stop one step short of both rows, so no corner bulb is drawn or counted twice.
  for (int y = 16; y <= 72; y += 8) bulb(300, y);
  for (int x = 300; x >= 20; x -= 8) bulb(x, 80);
  for (int y = 72; y >= 16; y -= 8) bulb(20, y);
  return art;
}

Art MenuPanel(const StagePalette& palette) {
  Art art(136, 100);
  cairo_t* cr = art.Cr();
  paint::DropShadow(cr, 2, 2, 130, 94, 8, 2, 0.4);
  paint::RoundedRect(cr, 0.5, 0.5, 131, 95, 8);
  paint::Colour(cr, {20, 14, 40}, 0.82);
  // The path is kept so that the border follows the same outline. Its half-pixel offset lets the
  // one-pixel line fill whole pixels.
  cairo_fill_preserve(cr);
  paint::Colour(cr, palette.At(ui::kGold + 2));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const char* entries[] = {"NEW GAME", "OPTIONS", "CREDITS", "EXIT"};
  // Rows in the picture count down from the panel's top, which stands at 140 on the screen: 111
  // gives 140 - 126 = 14, and 51 gives 74. The 92 is the panel's left edge, so the text starts 20
  // to the right of the cursor's left side.
  for (int i = 0; i < SelectStart::kEntries; ++i) {
    // The text's cell stands level with the cursor.
    const int top = 140 - (kEntryY[i] + kCursorSize + 1);
    DrawPixelText(cr, entries[i], kCursorX + 20 - 92, top,
                  {.colours = {palette.At(ui::kGold + 5), palette.At(ui::kGold + 3)}});
  }
  return art;
}

// A glow from 0 to 1 raises the halo's strength from 0.35 to 0.85 and whitens the gem. The size
// stays the same, so the frames swap in place.
Bitmap CursorCel(StageWriter& stage, double glow) {
  Art art(kCursorSize, kCursorSize);
  cairo_t* cr = art.Cr();
  paint::Glow(cr, 7, 7, 7, {120, 255, 190}, 0.35 + 0.5 * glow);
  cairo_arc(cr, 7, 7, 4.5, 0, 2 * M_PI);
  paint::RadialGradient(cr, 5.5, 5.5, 6, Mix({120, 236, 186}, {255, 255, 255}, glow * 0.6), {8, 84, 64});
  paint::FillOutlined(cr, {0, 20, 14});
  return stage.Shape(art);
}

GameComponent* MenuScreen(StageWriter& stage) {
  auto* group = new GameGroup(kScreen);
  auto* panel = new StillView(Rect{92, 40, 228, 140}, stage.Shape(MenuPanel(stage.Palette()), false));
  group->Add(panel);
  Sequences pulse;
  std::vector<Frame> frames;
  // The glow climbs and returns without repeating either end, so the loop closes evenly: six cels
  // of 6 ticks make a pulse of 36.
  for (double glow : {0.0, 0.3, 0.6, 1.0, 0.6, 0.3}) frames.push_back({Cel(CursorCel(stage, glow)), 6});
  pulse.Loop("Start", frames);
  Scripts choices;
  // NewGame and Exit fade out before they end the stage. Options and Credits only post a screen
  // number, so the title keeps running.
  choices.Add("NewGame", {cmd::Sound(sound::kMenuSelect), cmd::FadeToBlack(1, 20), cmd::EndStage(StageIndex::Snake)});
  choices.Add("Options", {cmd::Sound(sound::kMenuSelect), cmd::Post(MessageCode::OpenScreen, kOptions)});
  choices.Add("Credits", {cmd::Sound(sound::kMenuSelect), cmd::Post(MessageCode::OpenScreen, kCredits)});
  choices.Add("Exit", {cmd::Sound(sound::kMenuSelect), cmd::FadeToBlack(1, 24), cmd::EndStage(StageIndex::Quit)});
  auto* cursor = Animation({kCursorX, kEntryY[0]}, pulse);
  cursor->SetZ(1);
  group->Add(new SelectStart(Scripted(cursor, choices), NamedSound(sound::kMenuMove)));
  return new Actor(group);
}

}  // namespace

void BuildTitle(StageWriter& stage) {
  stage.Music(music::kTitle, -1);
  std::vector<Rgb> bulbs;
  for (int i = 0; i < 4; ++i) bulbs.push_back(i == 0 ? Rgb{255, 250, 200} : Rgb{120, 70, 30});
  // The same vector fills the palette's cycle, colours the drawing and gives Cycle256Color its
  // length, which keeps the three in step. The cycle is set before the marquee's picture is made
  // from those colours.
  stage.Palette().Cycle(bulbs);

  stage.Picture({0, 0}, stage.Opaque(Backdrop()), StageWriter::kBackground);
  auto* marquee = new StillView(Rect{0, 150, kScreenWidth, 240}, stage.Shape(Marquee(bulbs), false));
  stage.Add(new Cycle256Color(marquee, 6, StagePalette::kCycleFirst, int32_t(bulbs.size())),
            StageWriter::kBackground + 1);

  OrderedCollection screens;
  screens.Add(new GameObjectFactory({0, 0}, MenuScreen(stage)));
  screens.Add(new GameObjectFactory({0, 0}, OptionsScreen(stage)));
  screens.Add(new GameObjectFactory({0, 0}, CreditsScreen(stage)));
  stage.Field();
  // Placed after the play field, it opens the remembered screen there as the stage is read.
  stage.Add(new OpenSelect(new TranslucentView(Rect{0, 0, 1, 1}), screens), StageWriter::kOverlay);
}

}  // namespace content
