/*
 * Builds the text of a failed check, counts it and hands it to the one current handler, which at
 * first is the one that exits.
 */
#include "foundation/report.h"

#include <cstdlib>
#include <iostream>

namespace {

FailureHandler currentHandler = DefaultFailureHandler;
uint64_t reportsMade = 0;

void Report(const char* prefix, const char* expression, const char* source, int line) {
  std::ostringstream report;
  report << prefix << expression << ", file " << source << ", line " << line;
  // Counted before the call, because the handler may exit and not come back.
  ++reportsMade;
  currentHandler(report);
}

}  // namespace

// Keep the answer to put the earlier handler back later.
FailureHandler SetFailureHandler(FailureHandler handler) {
  FailureHandler previous = currentHandler;
  currentHandler = handler;
  return previous;
}

uint64_t ReportsMade() { return reportsMade; }

void DefaultFailureHandler(std::ostringstream& report) {
  std::cerr << report.str() << std::endl;
  std::exit(1);
}

void CheckFailed(const char* expression, const char* source, int line) {
  Report("Check failed: ", expression, source, line);
}

void PreconditionViolated(const char* expression, const char* source, int line) {
  Report("Precondition violated: ", expression, source, line);
}

void PostconditionViolated(const char* expression, const char* source, int line) {
  Report("Postcondition violated: ", expression, source, line);
}
