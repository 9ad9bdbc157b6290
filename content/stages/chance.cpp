// The chance: a slot machine of three reels. Enter pulls the lever; three
// equal symbols win one more ball ("Bingo" answers 1), anything else ends
// the game ("NoDice" answers 2).

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/cycle_256_color.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/stages.h"
#include "table/scroll_scenes.h"
#include "table/slot_machine.h"

namespace content {

namespace {

// Paints the slot machine with cairo and wires it up as one actor. The drawing functions count y
// down as cairo does, while the views' rectangles count it up from the bottom of the screen.
// BuildChance stacks the results: the cabinet, the cycling bulbs, then a single group that holds
// the reels, their shading, the lever, the banner and the hint. SlotMachine takes that group
// together with the outcome scripts, and the names those scripts play have to match the names of
// the sequences built here.
constexpr int kSymbol = SlotWindow::kPixelsPerSymbol;
constexpr int kReelWidth = 52;
constexpr int kReelGap = 14;
// Centres three reels and two gaps on x 160: 3 * 52 + 2 * 14 is 184, half of that is 92, so the
// first reel starts at 68 and the last ends at 252.
constexpr int kReelsLeft = 160 - (3 * kReelWidth + 2 * kReelGap) / 2;
constexpr int kReelBottom = 82;
// The reels stop at most this long after the lever is pulled.
constexpr int32_t kSpinTicks = 560;

// The corners are left, bottom, right and top, with y counted up. Reel 1 starts one width and one
// gap further on, at 68 + 66 = 134, and ends at 186.
Rect ReelWindow(int reel) {
  const int x = kReelsLeft + reel * (kReelWidth + kReelGap);
  return {x, kReelBottom, x + kReelWidth, kReelBottom + kSymbol};
}

// Both stems belong to one stroke and meet at (cx + 6, cy - 18). They are drawn first so that the
// fruits cover their lower ends.
void Cherry(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 8, cy + 4);
  cairo_curve_to(cr, cx - 6, cy - 10, cx, cy - 16, cx + 6, cy - 18);
  cairo_move_to(cr, cx + 8, cy + 2);
  cairo_curve_to(cr, cx + 8, cy - 8, cx + 6, cy - 14, cx + 6, cy - 18);
  paint::Colour(cr, {60, 120, 30});
  cairo_set_line_width(cr, 2);
  // Stroking also empties the path; otherwise a line would join the last stem to the first arc.
  cairo_stroke(cr);
  for (double dx : {-8.0, 8.0}) {
    cairo_arc(cr, cx + dx, cy + 6, 8, 0, 2 * M_PI);
    paint::RadialGradient(cr, cx + dx - 3, cy + 3, 10, {255, 140, 140}, {150, 0, 20});
    paint::FillOutlined(cr, {50, 0, 0});
  }
}

void Bell(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 16, cy + 12);
  cairo_curve_to(cr, cx - 12, cy + 4, cx - 14, cy - 16, cx, cy - 16);
  cairo_curve_to(cr, cx + 14, cy - 16, cx + 12, cy + 4, cx + 16, cy + 12);
  cairo_close_path(cr);
  paint::LitGradient(cr, cx - 16, cy - 16, 32, 28, {255, 240, 150}, {170, 110, 10});
  paint::FillOutlined(cr, {60, 36, 0});
  // The clapper follows the body so that its top lies over the rim.
  cairo_arc(cr, cx, cy + 14, 4, 0, 2 * M_PI);
  paint::Colour(cr, {200, 140, 20});
  paint::FillOutlined(cr, {60, 36, 0});
}

void Seven(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 14, cy - 18);
  cairo_line_to(cr, cx + 14, cy - 18);
  cairo_line_to(cr, cx + 14, cy - 12);
  cairo_line_to(cr, cx - 2, cy + 18);
  cairo_line_to(cr, cx - 10, cy + 18);
  cairo_line_to(cr, cx + 5, cy - 11);
  cairo_line_to(cr, cx - 14, cy - 11);
  cairo_close_path(cr);
  paint::LitGradient(cr, cx - 14, cy - 18, 28, 36, {255, 120, 100}, {160, 0, 20});
  paint::FillOutlined(cr, {40, 0, 0});
}

void Bar(cairo_t* cr, double cx, double cy) {
  paint::RoundedRect(cr, cx - 20, cy - 10, 40, 20, 3);
  paint::LitGradient(cr, cx - 20, cy - 10, 40, 20, {90, 90, 100}, {10, 10, 20});
  paint::FillOutlined(cr, {0, 0, 0});
  paint::Text(cr, "BAR", cx - 14, cy + 5, 13, {240, 240, 240});
}

void Jade(cairo_t* cr, double cx, double cy) {
  paint::StarPath(cr, cx, cy, 18, 13, 8);
  paint::LitGradient(cr, cx - 18, cy - 18, 36, 36, {200, 255, 220}, {10, 100, 60});
  paint::FillOutlined(cr, {0, 40, 24});
}

void Star(cairo_t* cr, double cx, double cy) {
  paint::StarPath(cr, cx, cy, 19, 8, 5);
  paint::LitGradient(cr, cx - 19, cy - 19, 38, 38, {255, 255, 180}, {220, 140, 0});
  paint::FillOutlined(cr, {80, 40, 0});
}

void Lemon(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.4, 1);
  cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
  // The path outlives the restore, so the ellipse stays 16.8 by 12 from its centre while the
  // gradient and the outline's width are not stretched with it.
  cairo_restore(cr);
  paint::RadialGradient(cr, cx - 5, cy - 4, 18, {255, 255, 170}, {200, 170, 0});
  paint::FillOutlined(cr, {80, 60, 0});
}

void Ball(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 5, cy - 6, 20, {255, 255, 255}, {90, 100, 120});
  paint::FillOutlined(cr, {20, 20, 30});
}

// Symbol k of the strip stands k symbols up from its bottom.
Art Strip() {
  Art art(kReelWidth, SlotMachine::kSymbols * kSymbol);
  cairo_t* cr = art.Cr();
  paint::VerticalGradient(cr, 0, {250, 246, 236}, art.Height(), {230, 224, 210});
  cairo_paint(cr);
  // The order here decides which picture stands for which symbol number. There must be a drawing
  // for every symbol: if kSymbols grew alone, the new entries would be null and the loop below
  // would call them.
  void (*symbols[SlotMachine::kSymbols])(cairo_t*, double, double) = {Cherry, Bell, Bar,   Seven,
                                                                      Jade,   Star, Lemon, Ball};
  for (int k = 0; k < SlotMachine::kSymbols; ++k) {
    // Cairo's y runs down, so symbol 0 is centred half a symbol above the bottom edge and higher
    // numbers climb from there.
    const double cy = art.Height() - (k + 0.5) * kSymbol;
    symbols[k](cr, kReelWidth / 2.0, cy);
    // A rule one pixel high along the top of each symbol parts it from the next one up.
    cairo_rectangle(cr, 0, art.Height() - (k + 1) * kSymbol, kReelWidth, 1);
    paint::Colour(cr, {200, 190, 170});
    cairo_fill(cr);
  }
  return art;
}

// The reel's curve: darker towards its top and bottom edges.
Art ReelShade() {
  Art art(kReelWidth, kSymbol);
  cairo_t* cr = art.Cr();
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, kSymbol);
  // Black throughout, with just the alpha changing: opaque at both edges and clear from 0.35 to
  // 0.65 of the height, where the symbol has to stay readable.
  cairo_pattern_add_color_stop_rgba(pattern, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(pattern, 0.35, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(pattern, 0.65, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0, 0, 1);
  cairo_set_source(cr, pattern);
  // The context keeps its own reference to the pattern, so this one can be dropped before
  // painting.
  cairo_pattern_destroy(pattern);
  cairo_paint(cr);
  return art;
}

// The reel bay is worked out from the reel constants with 8 pixels to spare on each side, which
// gives x 60 to 260, and its y is the reels' turned over. The panels are plain numbers and do not
// follow if the reels move.
Art Cabinet() {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  paint::VerticalGradient(cr, 0, {40, 10, 40}, kScreenHeight, {10, 4, 20});
  cairo_paint(cr);
  paint::Glow(cr, 160, 120, 160, {160, 60, 140}, 0.3);
  paint::DropShadow(cr, 40, 40, 240, 180, 16, 4, 0.5);
  paint::Panel(cr, 40, 40, 240, 180, 16, {170, 40, 50});
  paint::Panel(cr, 56, 54, 208, 30, 6, {240, 190, 60});
  paint::TitleCentred(cr, "CHANCE", 160, 78,
                      {.size = 24, .top = {255, 255, 230}, .bottom = {255, 160, 40}, .shadow = 2});
  // The reel bay, sunk into the cabinet.
  paint::RoundedRect(cr, kReelsLeft - 8, 240 - kReelBottom - kSymbol - 8, 3 * kReelWidth + 2 * kReelGap + 16,
                     kSymbol + 16, 6);
  paint::Colour(cr, {20, 6, 10});
  cairo_fill(cr);
  return art;
}

// Bulbs round the cabinet in the cycling colours.
Art Bulbs(const std::vector<Rgb>& bulbs) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  // Without smoothing, each bulb pixel is exactly one of the cycling colours; blended edges would
  // fall outside them and stand still.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  int n = 0;
  // The count n runs on over all four sides, so neighbouring bulbs take successive colours. An
  // empty list would divide by zero.
  auto bulb = [&](double x, double y) {
    cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
    paint::Colour(cr, bulbs[n++ % bulbs.size()]);
    cairo_fill(cr);
  };
  // The four loops go clockwise from the top left, with 23 + 16 + 23 + 16 = 78 bulbs. As 78 is a
  // multiple of the three colours, the pattern closes without a break at the starting corner.
  for (int x = 50; x <= 270; x += 10) bulb(x, 46);
  for (int y = 56; y <= 206; y += 10) bulb(270, y);
  for (int x = 270; x >= 50; x -= 10) bulb(x, 214);
  for (int y = 206; y >= 56; y -= 10) bulb(50, y);
  return art;
}

// Both positions are drawn on the same 24 by 90 sheet with the rod's foot at one point, so
// swapping the cels moves just the knob and the rod's length.
Bitmap LeverCel(StageWriter& stage, bool pulled) {
  Art art(24, 90);
  cairo_t* cr = art.Cr();
  const double knobY = pulled ? 70 : 10;
  cairo_move_to(cr, 12, 84);
  cairo_line_to(cr, 12, knobY);
  paint::Colour(cr, {40, 40, 50});
  cairo_set_line_width(cr, 5);
  // The path is kept for a second, narrower stroke, which leaves a dark edge one pixel wide on
  // either side of the rod.
  cairo_stroke_preserve(cr);
  paint::Colour(cr, {200, 200, 215});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 12, knobY, 8, 0, 2 * M_PI);
  paint::RadialGradient(cr, 9, knobY - 3, 10, {255, 140, 140}, {160, 0, 20});
  paint::FillOutlined(cr, {40, 0, 0});
  return stage.Shape(art);
}

Bitmap Banner(StageWriter& stage, const char* text, Rgb top, Rgb bottom) {
  Art art(200, 30);
  cairo_t* cr = art.Cr();
  paint::Panel(cr, 0, 0, 200, 30, 8, {30, 20, 50});
  paint::TitleCentred(cr, text, 100, 22, {.size = 17, .top = top, .bottom = bottom, .shadow = 2});
  return stage.Shape(art);
}

Bitmap Hint(StageWriter& stage) {
  Art art(200, 18);
  const PixelTextStyle style{.colours = {stage.Palette().At(ui::kGold + 5), stage.Palette().At(ui::kGold + 3)},
                             .shadow = stage.Palette().At(ui::kInk)};
  // Half of the space left beside the measured text goes before it; a text 168 wide would start at
  // 16. The string is written twice and both copies must agree.
  DrawPixelText(art.Cr(), "ENTER: PULL THE LEVER", (200 - PixelTextWidth("ENTER: PULL THE LEVER", 16)) / 2, 0, style);
  return stage.Shape(art, false);
}

}  // namespace

void BuildChance(StageWriter& stage) {
  stage.Music(music::kChance, -1);
  // The same list goes to the palette, to the bulbs' drawing and into the cycle's length, so the
  // three stay in step.
  std::vector<Rgb> bulbs{{255, 250, 190}, {190, 110, 40}, {120, 60, 30}};
  stage.Palette().Cycle(bulbs);
  stage.Picture({0, 0}, stage.Opaque(Cabinet()), StageWriter::kBackground);
  auto* lights = new StillView(kScreen, stage.Shape(Bulbs(bulbs), false));
  stage.Add(new Cycle256Color(lights, 5, StagePalette::kCycleFirst, int32_t(bulbs.size())),
            StageWriter::kBackground + 1);

  auto* machine = new GameGroup(kScreen);
  const Bitmap strip = stage.Shape(Strip());
  const Bitmap shade = stage.Light(ReelShade(), shade::kShadowRamp, shade::kShadowRows);
  Scripts stop;
  stop.Add("Done", {cmd::Sound(sound::kReelStop)});
  // The loop follows kReels, but kReelsLeft and the bay are laid out for three, so another number
  // of reels needs those changed too.
  for (int reel = 0; reel < SlotMachine::kReels; ++reel) {
    // Reels in depth order, left to right: they take the drawn symbols in that order.
    auto* scene = new ParallaxScene(ReelWindow(reel), strip, {0, 0});
    scene->SetZ(reel);
    machine->Add(new SlotWindow(Scripted(scene, stop), 0, {0, 0}));
    // Depth 5 puts the shading over its reel and clear of the reels' own depths, 0 to 2.
    auto* curve = new StillView(ReelWindow(reel), shade);
    curve->SetZ(5);
    machine->Add(curve);
  }
  Sequences lever;
  Celluloid* up = Cel(LeverCel(stage, false));
  lever.Once("Start", {{up, 1}});
  // The lever stays down for 24 ticks and springs back. The hint has a sequence of the same name,
  // so one name serves both.
  lever.Once("LaBar", {{Cel(LeverCel(stage, true)), 24}, {up, 1}});
  Anime* handle = Animation({286, 110}, lever);
  handle->SetZ(6);
  machine->Add(handle);

  Sequences banner;
  // The empty cel has the banners' size, so showing or hiding a banner changes nothing else.
  Celluloid* none = Cel(Bitmap(200, 30));
  Celluloid* win = Cel(Banner(stage, "ONE MORE BALL!", {255, 255, 200}, {120, 220, 80}));
  banner.Once("Start", {{none, 1}});
  // One flash takes 20 + 8 = 28 ticks, so the winning script's wait of 240 has room for eight
  // whole ones.
  banner.Loop("Win", {{win, 20}, {none, 8}});
  banner.Once("Lose", {{Cel(Banner(stage, "NO LUCK", {255, 220, 220}, {200, 40, 40})), 1}});
  Anime* announcement = Animation({60, 30}, banner);
  announcement->SetZ(6);
  machine->Add(announcement);

  Sequences hint;
  Celluloid* text = Cel(Hint(stage));
  Celluloid* blank = Cel(Bitmap(200, 18));
  hint.Loop("Start", {{text, 40}, {blank, 20}});
  // This replaces the blinking loop with a blank. The hint shares the banner's depth and part of
  // its place, so it has to be gone before the result appears.
  hint.Once("LaBar", {{blank, 1}});
  Anime* prompt = Animation({60, 44}, hint);
  prompt->SetZ(6);
  machine->Add(prompt);

  Scripts outcome;
  // The draw is made as the lever is pulled: each outcome's script starts
  // then and waits for the reels.
  outcome.Add("Bingo", {cmd::Sound(sound::kReelSpin), cmd::Wait(kSpinTicks), cmd::Sound(sound::kBingo),
                        cmd::Play("Win"), cmd::Wait(240), cmd::FadeToBlack(1, 24), cmd::Answer(1)});
  // Both outcomes wait the same spin time, which must outlast the reels or the result would be
  // given away early. They differ in sound, banner, pause and the answer that closes the stage.
  outcome.Add("NoDice", {cmd::Sound(sound::kReelSpin), cmd::Wait(kSpinTicks), cmd::Sound(sound::kNoDice),
                         cmd::Play("Lose"), cmd::Wait(180), cmd::FadeToBlack(1, 24), cmd::Answer(2)});
  stage.Act(new Actor(new SlotMachine(Scripted(machine, outcome))));
}

}  // namespace content
