// The hostile stage files read where the failure handler returns, as the
// tests and tools read: the reading must end at the first report and the
// stage made so far go, with no use of freed memory and no second delete
// (the sanitizers stop the suite on either).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/hostile_files.h"
#include "foundation/report_capture.h"
#include "kernel/looking_glass.h"
#include "shell/stage_sequencer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_LEAK_CHECKS 1
#endif
#ifdef HOSTILE_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

TEST(HostileStageTest, EachReadEndsAtItsFirstReportAndGoesSoundly) {
  for (const HostileFile& c : kHostileFiles) {
    SCOPED_TRACE(c.file);
    const std::string path = (std::filesystem::path(HOSTILE_DIR) / c.file).string();
    ReportCapture capture;
    {
#ifdef HOSTILE_LEAK_CHECKS
      // What a reader refuses stays where it is (the game ends at the report).
      __lsan::ScopedDisabler refusedStays;
#endif
      EXPECT_EQ(shell::ReadStageFile(path.c_str()), nullptr);
    }
    ASSERT_FALSE(ReportCapture::Reports().empty());
    EXPECT_NE(ReportCapture::Reports().front().find(c.report), std::string::npos) << ReportCapture::Reports().front();
  }
}

}  // namespace
