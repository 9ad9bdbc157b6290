/*
 * Builds the two panels that take the menu's place: options with three changing numbers, and a
 * rolling list of credits. Each builder draws its fixed text into one panel picture, lays the
 * moving parts over it in a group, then wraps the group in scripts and a selector and returns it
 * as one actor. Both go back to the menu through a Quit script that posts its screen number.
 * Pictures count y down from the top while the screen counts up, so positions are converted by
 * subtracting from the panel's top edge.
 */
#include "stages/title_screens.h"

#include <string>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "sound/sound_names.h"
#include "table/menus.h"
#include "table/number_views.h"
#include "table/pinball_options.h"
#include "table/scroll_scenes.h"

namespace content {

namespace {

// Has to equal the menu's place in the collection BuildTitle fills, where it is added first.
constexpr int32_t kMenuScreen = 0;
// The panel both screens stand on, in screen coordinates.
constexpr Rect kPanel{36, 8, 284, 150};
constexpr int kPanelWidth = kPanel.x1 - kPanel.x0;
constexpr int kPanelHeight = kPanel.y1 - kPanel.y0;
// Option rows: the top of each row's text, counted down from the panel's top.
constexpr int kRowTop[4] = {38, 60, 82, 104};
constexpr int kHintBaseline = kPanelHeight - 14;
// Rows are 22 apart, so bars of this height on neighbouring rows would not overlap.
constexpr int kRowHeight = 20;
constexpr int kValueX = 196;  // within the panel

// At turns palette indices into real colours, as drawing into an Art needs. The digits in
// OptionsScreen are given the bare indices instead.
PixelTextStyle Gold(const StagePalette& palette) {
  return {.colours = {palette.At(ui::kGold + 5), palette.At(ui::kGold + 3)}, .shadow = palette.At(ui::kInk)};
}

PixelTextStyle Steel(const StagePalette& palette, int height = 16) {
  return {.height = height,
          .colours = {palette.At(ui::kSteel + 7), palette.At(ui::kSteel + 5)},
          .shadow = palette.At(ui::kInk)};
}

// Returns the drawing rather than a finished bitmap, so that each screen can add its own text
// before it is converted.
Art Panel(const std::string& title) {
  Art art(kPanelWidth, kPanelHeight);
  cairo_t* cr = art.Cr();
  // The box is 5 smaller than the picture each way, leaving room for the shadow at the right and
  // bottom. The title is centred on the box, at 122, not on the picture's 124.
  paint::DropShadow(cr, 2, 2, kPanelWidth - 6, kPanelHeight - 6, 8, 2, 0.4);
  paint::RoundedRect(cr, 0.5, 0.5, kPanelWidth - 5, kPanelHeight - 5, 8);
  paint::Colour(cr, {20, 14, 40}, 0.86);
  cairo_fill_preserve(cr);
  paint::Colour(cr, {150, 100, 40});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  paint::TitleCentred(cr, title, (kPanelWidth - 4) / 2.0, 26, {.size = 20, .shadow = 2});
  return art;
}

// A band of jade light over the chosen row: it tints what lies below, so the
// row's text stays readable through it.
Bitmap HighlightBar(StageWriter& stage) {
  Art art(kPanelWidth - 20, kRowHeight);
  paint::RoundedRect(art.Cr(), 0, 0, art.Width(), kRowHeight, 5);
  // The tint named below gives the bar its colour; the black only marks which pixels it covers.
  paint::Colour(art.Cr(), {0, 0, 0});
  cairo_fill(art.Cr());
  return stage.Light(art, shade::kGreenTint, 1);
}

}  // namespace

// Labels, bar and numbers all take their heights from kRowTop, so changing an entry there moves
// the whole row.
GameComponent* OptionsScreen(StageWriter& stage) {
  const StagePalette& palette = stage.Palette();
  Art panel = Panel("OPTIONS");
  const char* rows[] = {"BALLS", "MUSIC TEST", "SOUND TEST", "EXIT"};
  for (int i = 0; i < 4; ++i) DrawPixelText(panel.Cr(), rows[i], 22, kRowTop[i], Steel(palette));
  DrawPixelText(panel.Cr(), "TUNE", kValueX - 44, kRowTop[1], Steel(palette, 12));
  DrawPixelText(panel.Cr(), "SOUND", kValueX - 50, kRowTop[2], Steel(palette, 12));
  paint::Text(panel.Cr(), "Up/Down choose  Left/Right change  Enter play", 18, kHintBaseline, 8,
              palette.At(ui::kSteel + 5));
  auto* group = new GameGroup(kScreen);
  group->Add(new StillView(kPanel, stage.Shape(panel, false)));

  // The bar stands on the chosen row: one cel per row, the first at the anchor.
  const Bitmap bar = HighlightBar(stage);
  std::vector<Celluloid*> cels;
  // Offsets are 0, -22, -44 and -66: the view stays at its anchor while the chosen cel shifts the
  // bar down.
  for (int i = 0; i < 4; ++i) cels.push_back(Cel(bar, {0, kRowTop[0] - kRowTop[i]}));
  Sequences rows_;
  rows_.Once("Start", {{cels[0], 1}});
  const char* names[] = {"Ball", "Music", "Sound", "Exit"};
  for (int i = 0; i < 4; ++i) rows_.Once(names[i], {{cels[i], 1}});
  // This is 150 - 38 - 20 + 1 = 93, so the bar reaches up to 113, one pixel above the top of the
  // first row's text.
  const int barBottom = kPanel.y1 - kRowTop[0] - kRowHeight + 1;
  auto* highlight = Animation({kPanel.x0 + 10, barBottom}, rows_);
  // The bar lies over the panel, whose text it tints, but under the numbers at depth 2.
  highlight->SetZ(1);
  Scripts sounds;
  // The row names serve both the bar's sequences and these scripts, so the two lists have to keep
  // the same spelling.
  for (const char* name : names) sounds.Add(name, {cmd::Sound(sound::kMenuMove)});
  sounds.Add("Quit", {cmd::Sound(sound::kMenuSelect), cmd::Post(MessageCode::OpenScreen, kMenuScreen)});

  // Lives, tune and sound, in the order the options broadcast them.
  const BitmapFont digits = PixelFont({.colours = {ui::kGold + 5, ui::kGold + 3}});
  const int cell = digits.CellWidth();
  // Three rounds for four rows, since EXIT has no number. The lives get one digit, the tune and
  // sound two, and each number's top is level with its row's text.
  for (int i = 0; i < 3; ++i) {
    const int width = i == 0 ? 1 : 2;
    const int bottom = kPanel.y1 - kRowTop[i] - digits.CellHeight();
    auto* value =
        new GameInt(Rect{kPanel.x0 + kValueX, bottom, kPanel.x0 + kValueX + width * cell, bottom + digits.CellHeight()},
                    width, digits);
    value->SetZ(2);
    group->Add(value);
  }
  group->Add(highlight);
  return new Actor(new PinballOptions(Scripted(group, sounds)));
}

GameComponent* CreditsScreen(StageWriter& stage) {
  const StagePalette& palette = stage.Palette();
  Art panel = Panel("CREDITS");
  paint::Text(panel.Cr(), "any key: back to the menu", 70, kHintBaseline, 8.5, palette.At(ui::kSteel + 5));
  auto* group = new GameGroup(kScreen);
  group->Add(new StillView(kPanel, stage.Shape(panel, false)));

  // The flag marks a heading, drawn in gold instead of steel, and an empty string leaves a blank
  // line. With 18 lines of 18 pixels the roll is 324 tall.
  const std::vector<std::pair<std::string, bool>> lines = {{"JADEFLIP", true},
                                                           {"A JADEWORKS GAME", false},
                                                           {"", false},
                                                           {"TABLES, RULES, CODE", true},
                                                           {"THE JADEFLIP TEAM", false},
                                                           {"", false},
                                                           {"ART", true},
                                                           {"DRAWN WITH CAIRO", false},
                                                           {"", false},
                                                           {"LETTERS", true},
                                                           {"TERMINUS, DEJAVU SANS", false},
                                                           {"", false},
                                                           {"MUSIC AND SOUND", true},
                                                           {"TIMGM6MB SOUNDFONT", false},
                                                           {"", false},
                                                           {"THANK YOU FOR PLAYING", true},
                                                           {"", false},
                                                           {"", false}};
  constexpr int kLine = 18;
  constexpr int kWindowWidth = 208;
  Art scroll(kWindowWidth, int(lines.size()) * kLine);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& [text, heading] = lines[i];
    // The 16 is the height Steel draws at by default; measuring at another size would push lines
    // off centre. Text wider than the window would get a negative x and lose both ends.
    const int x = (kWindowWidth - PixelTextWidth(text, 16)) / 2;
    DrawPixelText(scroll.Cr(), text, x, int(i) * kLine, heading ? Gold(palette) : Steel(palette));
  }
  // The window spans 34 to 114 in height, about four and a half lines, which keeps the roll clear
  // of the title above and the hint below.
  const Rect window{kPanel.x0 + 18, kPanel.y0 + 26, kPanel.x0 + 18 + kWindowWidth, kPanel.y1 - 36};
  auto* credits = new ParallaxScene(window, stage.Shape(scroll, false), {0, 0});
  credits->SetZ(1);
  group->Add(new PeriodicScroller(credits, 3, {0, 1}));

  Scripts back;
  back.Add("Quit", {cmd::Sound(sound::kMenuSelect), cmd::Post(MessageCode::OpenScreen, kMenuScreen)});
  return new Actor(new QuitSelect(Scripted(group, back)));
}

}  // namespace content
