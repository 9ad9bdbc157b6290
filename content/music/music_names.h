#pragma once

// The game's 13 tunes, as the stages name them and the options screen's
// music test plays them.

namespace music {

inline constexpr const char* kBegin = ".\\music\\BEGIN.MOD";        // the story
inline constexpr const char* kBonus = ".\\music\\BONUS.MOD";        // the bonus count
inline constexpr const char* kBoss = ".\\music\\BOSS.MOD";          // the machine fortress
inline constexpr const char* kChance = ".\\music\\CHANCE.MOD";      // the slot machine
inline constexpr const char* kDragon = ".\\music\\DRAGON.MOD";      // the volcano
inline constexpr const char* kEnd = ".\\music\\END.MOD";            // the ending
inline constexpr const char* kExit = ".\\music\\EXIT.MOD";          // the cut-scenes between tables
inline constexpr const char* kGhost = ".\\music\\GHOST.MOD";        // the haunted manor
inline constexpr const char* kLogo = ".\\music\\LOGO.MOD";          // the studio logo
inline constexpr const char* kMain = ".\\music\\MAIN.MOD";          // the hub table
inline constexpr const char* kSnake = ".\\music\\SNAKE.MOD";        // the jungle temple
inline constexpr const char* kTitle = ".\\music\\TITLE.MOD";        // the title and its menus
inline constexpr const char* kHighScores = ".\\music\\YSCORE.MOD";  // the high-score table

}  // namespace music
