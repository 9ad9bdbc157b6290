// Small hostile stage files, each standing for a class of fault fuzzing
// found: the game must refuse every one with its report and status 1, not
// crash, hang or touch memory it should not (a sanitizer that stops the
// game exits with a status of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_run.h"
#include "support/stage_files.h"

namespace {

TEST(HostileFilesTest, EachIsRefusedWithItsReportAndStatusOne) {
  struct Case {
    const char* file;  // under tests/e2e/hostile, played as the first stage
    const char* report;
  };
  const Case cases[] = {
      // A decorator whose inner component is itself.
      {"self_inner.stg", "Check failed: an owned object is not one of its owners, file OBJECTIO"},
      // A group holding a decorator whose inner component is the group.
      {"group_cycle.stg", "Check failed: an owned object is not one of its owners, file OBJECTIO"},
      // Two decorators around one component, which both would delete.
      {"shared_inner.stg", "Check failed: an owned object has no other owner, file OBJECTIO"},
      // Named sequences and scripts holding a list where a pair belongs.
      {"list_as_pair.stg", "Check failed: element of a class the collection takes, file CONTAINR"},
      {"list_as_script_pair.stg", "Check failed: element of a class the collection takes, file CONTAINR"},
      // A view placed and sized at the far end of the int32 range.
      {"far_view.stg", "Check failed: position and size within the coordinate limit, file GAMEVIEW"},
      // Tiles 2^31 - 1 columns wide and no row high, in a file of 98 bytes.
      {"wide_empty_tiles.stg", "file MATRICES"},
  };
  for (const Case& c : cases) {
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
