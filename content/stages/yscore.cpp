// The hall of fame: the three best scores. A score good enough takes its
// place with an empty name, which the player types; then back to the title.

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/stage_writer.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "stages/stages.h"
#include "table/edit_signature.h"
#include "table/high_score.h"
#include "table/number_views.h"

namespace content {

namespace {

constexpr int kNameLength = 8;
constexpr int kNameX = 92;
constexpr int kScoreX = 178;
// The rows' text tops, counted down from the top of the screen; then the
// player's own score.
constexpr int kRowTop[HighScore::kRecords] = {82, 112, 142};
constexpr int kCurrentTop = 190;

Art Hall(const StagePalette& palette) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  paint::VerticalGradient(cr, 0, {20, 10, 40}, kScreenHeight, {6, 20, 30});
  cairo_paint(cr);
  // Columns of the hall, lit from the left.
  for (int x : {14, 282}) {
    cairo_rectangle(cr, x, 20, 24, 220);
    paint::LitGradient(cr, x, 20, 24, 0.1, {140, 130, 160}, {40, 36, 60});
    paint::FillOutlined(cr, {10, 8, 20});
  }
  paint::TitleCentred(cr, "HALL OF FAME", 160, 44, {.size = 28, .shadow = 3});
  const char* ranks[] = {"1ST", "2ND", "3RD"};
  const PixelTextStyle label{.colours = {palette.At(ui::kJade + 3), palette.At(ui::kJade + 2)},
                             .shadow = palette.At(ui::kInk)};
  for (int i = 0; i < HighScore::kRecords; ++i) {
    paint::DropShadow(cr, 44, kRowTop[i] - 5, 232, 26, 6, 2, 0.4);
    paint::Panel(cr, 44, kRowTop[i] - 5, 232, 26, 6, {60, 50, 90});
    DrawPixelText(cr, ranks[i], 50, kRowTop[i], label);
  }
  DrawPixelText(cr, "YOUR SCORE", 60, kCurrentTop, label);
  paint::Text(cr, "A new best? Type your name, then Enter.", 58, 226, 9, palette.At(ui::kSteel + 6));
  return art;
}

}  // namespace

void BuildHighScores(StageWriter& stage) {
  stage.Music(music::kHighScores, -1);
  stage.Picture({0, 0}, stage.Opaque(Hall(stage.Palette())), StageWriter::kBackground);

  const BitmapFont names = PixelFont({.colours = {ui::kSteel + 7, ui::kSteel + 6, ui::kSteel + 5}});
  const BitmapFont digits = PixelFont({.colours = {ui::kGold + 5, ui::kGold + 4, ui::kGold + 3}});
  const int height = names.CellHeight();
  auto* table = new GameGroup(kScreen);
  // Each row's name, then its score: a row's name stands a pixel higher so
  // that it comes first, as the table hands them out.
  for (int top : kRowTop) {
    table->Add(
        new EditSignature(FromTop(kNameX, top - 1, (kNameLength + 1) * names.CellWidth(), height), kNameLength, names));
    table->Add(new GameDouble(FromTop(kScoreX, top, 10 * digits.CellWidth(), height), 1, digits));
  }
  table->Add(new GameDouble(FromTop(kScoreX, kCurrentTop, 10 * digits.CellWidth(), height), 1, digits));
  Scripts leave;
  // Back at the title, the menu opens.
  leave.Add("End", {cmd::Wait(300), cmd::Remember(0), cmd::FadeToBlack(1, 24), cmd::EndStage(StageIndex::Title)});
  // Not an actor: its "Start" would cut short the "End" the table plays as
  // it is read when there is no new entry.
  stage.Add(new HighScore(Scripted(table, leave)), 0);
}

}  // namespace content
