/*
 * Builds two groups of number displays over painted backgrounds. In the score panel each display
 * sits in a subscriber of the value it shows. The popup's displays stay plain children, filled by
 * the bonus payer that wraps the group, and a script shows, sounds and hides the popup.
 */
#include "tables/panel.h"

#include "builder/animation.h"
#include "kernel/game_group.h"
#include "kernel/views.h"
#include "table/bonus_payers.h"
#include "table/number_views.h"
#include "table/score_subscribers.h"

namespace content::tables {

namespace {

// Above whatever the stage shows.
constexpr int32_t kOnTop = 100;
// Ticks the paid bonus stays up.
constexpr int32_t kShowPaid = 90;

Rect Digits(Point at, int32_t digits, const BitmapFont& font) {
  return {at.x, at.y, at.x + digits * font.CellWidth(), at.y + font.CellHeight()};
}

template <class View>
View* Number(Point at, int32_t digits, const BitmapFont& font, int32_t z) {
  auto* view = new View(Digits(at, digits, font), digits, font);
  view->SetZ(z);
  return view;
}

}  // namespace

GameComponent* ScorePanel(const PanelArt& art) {
  auto* panel = new GameGroup(kPanel);
  // Window coordinates can serve as the group's own here only because kPanel's corner is at 0, 0.
  auto* strip = new StillView(kPanel, art.strip);
  panel->Add(strip);
  panel->Add(new SubscribeScore(Number<GameDouble>(kScoreAt, kScoreDigits, art.font, 1)));
  panel->Add(new SubscribeLife(Number<GameInt>(kLivesAt, 1, art.font, 1)));
  panel->Add(new SubscribeBM(Number<GameInt>(kBMAt, 2, art.font, 1)));
  panel->Add(new SubscribeBT(Number<GameInt>(kBTAt, 2, art.font, 1)));
  panel->SetZ(kOnTop);
  return panel;
}

GameComponent* BonusPopup(const PanelArt& art, const char* tickSound, const char* doneSound) {
  auto* popup = new GameGroup(kPopup);
  // Children stand in the group's own coordinates.
  popup->Add(new StillView({0, 0, kPopup.Width(), kPopup.Height()}, art.popup));
  // The displays take the payer's run in depth order: score, bonus, hit
  // term, BT, BM.
  popup->Add(Number<GameDouble>(kPopupScoreAt, kScoreDigits, art.font, 1));
  // The z values decide which number a display gets, not just what covers what, so they must keep
  // this order.
  popup->Add(Number<GameDouble>(kPopupBonusAt, kScoreDigits, art.font, 2));
  popup->Add(Number<GameInt>(kPopupHitsAt, 4, art.font, 3));
  popup->Add(Number<GameInt>(kPopupBTAt, 2, art.font, 4));
  popup->Add(Number<GameInt>(kPopupBMAt, 2, art.font, 5));
  popup->SetZ(kOnTop + 1);
  popup->SetState(GameComponent::Shown, false);
  // Stop leaves the finished sum up for kShowPaid ticks before it posts BallDrained, and hides the
  // popup last. Posting ahead of the wait would send the message while the sum is still on show.
  auto* scripted = Scripted(popup, Scripts()
                                       .Add("Begin", {cmd::Show()})
                                       .Add("Beep", {cmd::Sound(tickSound)})
                                       .Add("Stop", {cmd::Sound(doneSound), cmd::Wait(kShowPaid),
                                                     cmd::Post(MessageCode::BallDrained, 0), cmd::Hide()}));
  return new PopupBonus(scripted);
}

}  // namespace content::tables
