#pragma once

#include <string>
#include <vector>

#include "foundation/report.h"

// Collects failure reports instead of ending the program, for as long as it lives.
class ReportCapture {
 public:
  ReportCapture() : previous_(SetFailureHandler(Record)) { Reports().clear(); }
  ~ReportCapture() { SetFailureHandler(previous_); }
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;

  static std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
  }

 private:
  static void Record(std::ostringstream& report) { Reports().push_back(report.str()); }

  FailureHandler previous_;
};
