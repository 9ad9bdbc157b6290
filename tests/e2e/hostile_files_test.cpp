// The game must refuse every hostile stage file with its report and status
// 1, not crash, hang or touch memory it should not (a sanitizer that stops
// the game exits with a status of its own).
#include "e2e/hostile_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_run.h"
#include "support/stage_files.h"

namespace {

TEST(HostileFilesTest, EachIsRefusedWithItsReportAndStatusOne) {
  for (const HostileFile& c : kHostileFiles) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    stage_files::WritePauseFile("pause.res", 200);
    std::filesystem::copy_file(std::filesystem::path(HOSTILE_DIR) / c.file, "logo.stg");
    const GameRun run = RunGame(dir, "--ticks 600");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find(c.report), std::string::npos) << run.errors;
  }
}

}  // namespace
