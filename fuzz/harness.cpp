#include "harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "foundation/report.h"

namespace fuzz {

namespace {

const FailureHandler gameHandler = SetFailureHandler([](std::ostringstream&) {});

}  // namespace

// Every run opens a file stream or two: with the default quarantine their
// buffers would be fresh pages each time, filled before use, and the
// harness would spend half its time faulting them in.
extern "C" const char* __asan_default_options() {
#ifdef FUZZ_OBJECT_STREAMS
  // An object a reader refuses (a wrong class, an owner twice over) stays
  // where it is: the game ends at that report, and nothing after it may
  // touch the object. Leaks are no finding here; the test suites check
  // whole files for them.
  return "quarantine_size_mb=32:max_malloc_fill_size=0:detect_leaks=0";
#else
  return "quarantine_size_mb=32:max_malloc_fill_size=0";
#endif
}

const std::string& AsFile(const uint8_t* data, size_t size) {
  // In memory where the machine has a RAM disk: a file per run is written often.
  static const std::string path = [] {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : P_tmpdir;
    return std::string(dir) + "/jadeflip-fuzz-" + std::to_string(getpid());
  }();
  static const bool removeAtExit = std::atexit([] { std::remove(path.c_str()); }) == 0;
  (void)removeAtExit;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
