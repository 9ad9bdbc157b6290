/*
 * Checks how a failed condition becomes a report. A reporter composes one line and hands it to the
 * current handler, which ReportCapture replaces with one that stores the text. The death tests
 * leave the default handler in place and watch a child process exit. The handler is shared by the
 * whole program, so a test that changes it must put it back.
 */
#include "foundation/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "report_capture.h"

REPORT_SOURCE("TESTSRCE");

namespace {

using ::testing::ElementsAre;

TEST(Report, EachReporterComposesItsPrefixExpressionFileAndLine) {
  struct Case {
    void (*reporter)(const char*, const char*, int);
    const char* expected;
  };
  const Case cases[] = {
      {CheckFailed, "Check failed: a == b, file OBJECTIO, line 311"},
      {PreconditionViolated, "Precondition violated: a == b, file OBJECTIO, line 311"},
      {PostconditionViolated, "Postcondition violated: a == b, file OBJECTIO, line 311"},
  };
  for (const Case& c : cases) {
    // A new capture for each case clears the static list, so ElementsAre sees one report.
    ReportCapture capture;
    c.reporter("a == b", "OBJECTIO", 311);
    EXPECT_THAT(ReportCapture::Reports(), ElementsAre(c.expected));
  }
}

TEST(Report, MacrosNameTheSourceAndLineAndAnswerWhetherTheConditionHeld) {
  ReportCapture capture;
  int two = 2;
  EXPECT_TRUE(CHECK(two == 2));
  // Must stay directly above the PRECONDITION it describes. POSTCONDITION_TEXT comes two lines
  // after that, hence line + 2, while CHECK_AT reports the 91 it is given.
  const int line = __LINE__ + 1;
  EXPECT_FALSE(PRECONDITION(two == 3));
  EXPECT_FALSE(CHECK_AT(two > 5, 91));
  EXPECT_FALSE(POSTCONDITION_TEXT(two < 0, "target != ZERO"));
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre("Precondition violated: two == 3, file TESTSRCE, line " + std::to_string(line),
                          "Check failed: two > 5, file TESTSRCE, line 91",
                          "Postcondition violated: target != ZERO, file TESTSRCE, line " + std::to_string(line + 2)));
}

void Ignore(std::ostringstream&) {}

TEST(Report, SetFailureHandlerAnswersTheHandlerItReplaces) {
  FailureHandler original = SetFailureHandler(Ignore);
  EXPECT_EQ(original, &DefaultFailureHandler);
  // Restores the original handler as well as checking the answer; later tests would otherwise lose
  // their reports in Ignore.
  EXPECT_EQ(SetFailureHandler(original), &Ignore);
}

TEST(ReportDeathTest, DefaultHandlerWritesTheReportLineAndExitsWithOne) {
  EXPECT_EXIT(CheckFailed("magic == LEFT_BRACKET", "OBJECTIO", 7), ::testing::ExitedWithCode(1),
              "^Check failed: magic == LEFT_BRACKET, file OBJECTIO, line 7\n$");
}

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ADDRESS_SANITIZER
// A test that expects the clean exit of a report must not be passed by a
// sanitizer stopping the program instead.
TEST(ReportDeathTest, SanitizersStopWithAStatusOtherThanAReport) {
  auto overrun = [] {
    // Volatile keeps the compiler from dropping a write whose result is not used.
    volatile char* block = new char[4];
    block[4] = 1;
  };
  auto undefined = [] {
    volatile int32_t big = INT32_MAX;
    big = big + 1;
  };
  // AddressSanitizer exits with 1 by default, the same status as a report, so 86 has to be set in
  // its options for the two to differ.
  EXPECT_EXIT(overrun(), ::testing::ExitedWithCode(86), "heap-buffer-overflow");
  EXPECT_EXIT(undefined(), ::testing::ExitedWithCode(86), "signed integer overflow");
}
#endif

}  // namespace
