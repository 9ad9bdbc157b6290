#pragma once

#include <cstdint>
#include <sstream>

// Broken assumptions are reported, never thrown. A report is
// prefix + expression + ", file " + source name + ", line " + number,
// handed to the current failure handler; if the handler returns, so does
// the reporter and the reporting code goes on.

using FailureHandler = void (*)(std::ostringstream& report);

// Installs handler and answers the one it replaces.
FailureHandler SetFailureHandler(FailureHandler handler);

// Writes the report and a line end to standard error, then exits with status 1.
void DefaultFailureHandler(std::ostringstream& report);

// How many reports were made so far, whether or not their handler returned.
uint64_t ReportsMade();

void CheckFailed(const char* expression, const char* source, int line);
void PreconditionViolated(const char* expression, const char* source, int line);
void PostconditionViolated(const char* expression, const char* source, int line);

// Each source file names itself once, at namespace scope:
//   REPORT_SOURCE("OBJECTIO");
// and then reports with CHECK(cond), PRECONDITION(cond), POSTCONDITION(cond).
// Each macro is an expression answering whether cond held, so the code can
// go on sensibly when a handler returns:
//   if (!PRECONDITION(index < size)) return NILOBJECT;
// The _AT forms give a fixed line number instead of __LINE__; the _TEXT forms
// report a text that differs from the C++ expression.
#define REPORT_SOURCE(name)                                    \
  namespace {                                                  \
  [[maybe_unused]] constexpr const char* kReportSource = name; \
  }

#define JF_REPORT_UNLESS(reporter, cond, text, line) \
  (static_cast<bool>(cond) ? true : (reporter(text, kReportSource, line), false))

#define CHECK(cond) JF_REPORT_UNLESS(CheckFailed, cond, #cond, __LINE__)
#define PRECONDITION(cond) JF_REPORT_UNLESS(PreconditionViolated, cond, #cond, __LINE__)
#define POSTCONDITION(cond) JF_REPORT_UNLESS(PostconditionViolated, cond, #cond, __LINE__)

#define CHECK_AT(cond, line) JF_REPORT_UNLESS(CheckFailed, cond, #cond, line)
#define PRECONDITION_AT(cond, line) JF_REPORT_UNLESS(PreconditionViolated, cond, #cond, line)
#define POSTCONDITION_AT(cond, line) JF_REPORT_UNLESS(PostconditionViolated, cond, #cond, line)

#define CHECK_TEXT(cond, text) JF_REPORT_UNLESS(CheckFailed, cond, text, __LINE__)
#define PRECONDITION_TEXT(cond, text) JF_REPORT_UNLESS(PreconditionViolated, cond, text, __LINE__)
#define POSTCONDITION_TEXT(cond, text) JF_REPORT_UNLESS(PostconditionViolated, cond, text, __LINE__)
