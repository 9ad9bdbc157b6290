#pragma once

// What stays on the screen over a table: the score panel and the end-of-ball
// bonus. Both sit on the stage root.

#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "graphics/rect.h"
#include "tables/ball.h"

class GameComponent;

namespace content::tables {

// The panel strip along the bottom of the screen, and where its numbers go
// (window coordinates).
inline constexpr Rect kPanel{0, 0, 320, 22};
inline constexpr Point kScoreAt{70, 5};
inline constexpr Point kLivesAt{178, 5};
inline constexpr Point kBMAt{232, 5};
inline constexpr Point kBTAt{290, 5};
inline constexpr int32_t kScoreDigits = 9;
// Where a table's view keeps its ball: clear of the panel.
inline constexpr BallView kBallOverPanel{{0, 70, 320, 190}, {0, 60, 320, 200}};

// The bonus popup and its numbers, relative to its bottom-left corner.
inline constexpr Rect kPopup{70, 84, 250, 160};
inline constexpr Point kPopupScoreAt{80, 56};
inline constexpr Point kPopupBonusAt{80, 40};
inline constexpr Point kPopupHitsAt{20, 12};
inline constexpr Point kPopupBTAt{92, 12};
inline constexpr Point kPopupBMAt{146, 12};

struct PanelArt {
  Bitmap strip;  // kPanel's size, the labels drawn in
  Bitmap popup;  // kPopup's size, the labels drawn in
  BitmapFont font{streamableInit};
};

// The score, the balls left, BM and BT.
GameComponent* ScorePanel(const PanelArt& art);
// The end-of-ball bonus: shown while the bonus is paid, the play field still.
GameComponent* BonusPopup(const PanelArt& art, const char* tickSound, const char* doneSound);

}  // namespace content::tables
