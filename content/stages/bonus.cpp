// The bonus count: the points won since the table was left are paid into
// the score a hundred at a time, over a vault of jade.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/stages.h"
#include "table/bonus_payers.h"
#include "table/number_views.h"

namespace content {

namespace {

constexpr int kDigits = 12;
// The two counters' rows: the text's top, counted down from the top of the screen.
constexpr int kScoreTop = 110;
constexpr int kBonusTop = 146;
constexpr int kNumberX = 150;

Art Vault(const StagePalette& palette) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  paint::RadialGradient(cr, 160, 120, 220, {40, 70, 60}, {4, 12, 12});
  cairo_paint(cr);
  Random random(17);
  // Heaps of jade pieces glinting along the floor.
  for (int i = 0; i < 90; ++i) {
    const double x = random.Between(0, kScreenWidth);
    const double y = 200 + random.Between(0, 40) + 10 * std::sin(x / 30);
    const double r = random.Between(3, 7);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    paint::LitGradient(cr, x - r, y - r, 2 * r, 2 * r, {170, 250, 200}, {10, 80, 50});
    paint::FillOutlined(cr, {0, 30, 20});
  }
  paint::DropShadow(cr, 36, 82, 248, 100, 8, 3, 0.5);
  paint::Panel(cr, 36, 82, 248, 100, 8, {70, 60, 90});
  paint::TitleCentred(cr, "BONUS", 160, 60, {.size = 40, .shadow = 4});
  const PixelTextStyle label{.colours = {palette.At(ui::kSteel + 7), palette.At(ui::kSteel + 5)},
                             .shadow = palette.At(ui::kInk)};
  DrawPixelText(cr, "SCORE", 56, kScoreTop, label);
  DrawPixelText(cr, "BONUS", 56, kBonusTop, label);
  return art;
}

}  // namespace

void BuildBonus(StageWriter& stage) {
  stage.Music(music::kBonus, -1);
  stage.Picture({0, 0}, stage.Opaque(Vault(stage.Palette())), StageWriter::kBackground);

  // Displayed score above the remaining bonus: the order the payer broadcasts them.
  const BitmapFont digits = PixelFont({.colours = {ui::kGold + 5, ui::kGold + 4, ui::kGold + 3}});
  auto* counters = new GameGroup(kScreen);
  for (int top : {kScoreTop, kBonusTop}) {
    const Rect rect = FromTop(kNumberX, top, kDigits * digits.CellWidth(), digits.CellHeight());
    counters->Add(new GameDouble(rect, 1, digits));
  }
  Scripts payout;
  payout.Add("Beep", {cmd::Sound(sound::kBonusTick)});
  payout.Add("Stop",
             {cmd::Sound(sound::kBonusDone), cmd::Wait(150), cmd::FadeToBlack(1, 24), cmd::EndStage(StageIndex::Main)});
  Scripts count;
  count.Add("Start", {cmd::Wait(90), cmd::Play("Calculate")});
  stage.Act(new Actor(Scripted(new ComputeBonus(Scripted(counters, payout)), count)));
}

}  // namespace content
