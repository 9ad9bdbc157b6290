// Linked into every program of a sanitized build. A sanitizer that stops a
// program exits with a status of its own, never 1, which is what the game
// and its tools answer for bad input: a test expecting that clean refusal
// cannot be passed by a sanitizer abort.
extern "C" const char* __asan_default_options() { return "exitcode=86"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=86"; }
