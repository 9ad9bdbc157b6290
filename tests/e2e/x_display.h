#pragma once

// Window runs under a virtual X server of their own: the programs started
// in it, their processor time from /proc, and xdotool to act as the player.

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

// An Xvfb server on a free display, stopped with the object.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Running() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }  // ":N"

  // xdotool with these arguments on this display; its standard output.
  std::string Xdotool(const std::string& arguments) const;

 private:
  pid_t server_ = -1;
  std::string name_;
};

// A program from $JADEFLIP_BIN in its window on the display, started in the
// directory; stopped (if it still runs) with the object.
class WindowProgram {
 public:
  WindowProgram(const XDisplay& display, const TempDir& dir, const char* program,
                const std::vector<std::string>& arguments);
  ~WindowProgram();
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  // Processor time it has used so far, user and system, in seconds.
  double CpuSeconds() const;
  // Waits for it to end by itself (at most `seconds`); its exit status, -1
  // when it had to be stopped.
  int Wait(double seconds);

 private:
  pid_t pid_ = -1;
};

// Sleeps for a while of wall-clock time.
void Pause(double seconds);
