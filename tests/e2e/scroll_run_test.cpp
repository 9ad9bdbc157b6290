// A play field taller than the screen, scrolled after a rising ball, under a
// panel that keeps its place on the screen: every picture of the run shows
// the panel where it stands, never a line off while the field scrolls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/views.h"
#include "platform/png_reader.h"
#include "support/game_run.h"
#include "support/stage_files.h"
#include "support/table_stages.h"

namespace {

using namespace table_stages;

constexpr int32_t kFieldColour = 20;
constexpr int32_t kPanelColour = 200;
constexpr int32_t kBallColour = 60;
constexpr int32_t kPanelHeight = 20;

void WriteScrollingStage(const std::string& path) {
  stage_files::SetTestPalette();
  auto glass = std::make_unique<LookingGlass>(Rect{0, 0, 320, 240});
  auto* field = new Playground({0, 0, 320, 800});
  glass->Add(field);
  auto* ground = new FillRectView({0, 0, 320, 800}, kFieldColour);
  ground->SetZ(-1);  // under the ball
  field->Add(ground);
  field->Add(Wall({0, 790, 320, 800}));
  field->Add(Wall({0, 0, 320, 10}));
  // Up and down the whole field, three lines a tick, the view after it.
  field->Add(Ball({156, 100}, {0.0, 3.0}, false, kBallColour));
  auto* panel = new FillRectView({0, 0, 320, kPanelHeight}, kPanelColour);
  panel->SetZ(100);
  glass->Add(panel);
  stage_files::WriteGlass(path, *glass);
}

TEST(ScrollRunTest, APanelKeepsItsPlaceOnTheScreenWhileTheFieldScrolls) {
  TempDir dir;
  stage_files::WritePauseFile("pause.res", kPanelColour);
  WriteScrollingStage("logo.stg");
  std::string options = "--ticks 420";
  for (int tick = 20; tick <= 400; ++tick)
    options += " --snapshot-at " + std::to_string(tick) + ":" + std::to_string(tick) + ".png";
  const GameRun run = RunGame(dir, options);
  ASSERT_EQ(run.status, 0) << run.errors;

  int scrolled = 0;
  Point lastBall{-1, -1};
  for (int tick = 20; tick <= 400; ++tick) {
    platform::Picture shot;
    ASSERT_TRUE(platform::ReadPng((dir.Path() / (std::to_string(tick) + ".png")).string(), shot)) << tick;
    int wrongLines = 0;
    Point ball{-1, -1};
    for (int y = 0; y < 240; ++y) {
      const bool panelLine = y < kPanelHeight;
      for (int x = 0; x < 320; ++x) {
        const int32_t index = IndexAt(shot, x, y);
        if (index == kBallColour) ball = {x, y};
        if ((index == kPanelColour) != panelLine && index != kBallColour) {
          ++wrongLines;
          break;
        }
      }
    }
    EXPECT_EQ(wrongLines, 0) << "tick " << tick;
    // The ball stays in view as the field moves under it.
    ASSERT_GE(ball.x, 0) << "tick " << tick;
    if (lastBall.x >= 0 && ball.y == lastBall.y) ++scrolled;
    lastBall = ball;
  }
  // Most of the run the ball rides at the window's edge: the field scrolled.
  EXPECT_GT(scrolled, 100);
}

}  // namespace
