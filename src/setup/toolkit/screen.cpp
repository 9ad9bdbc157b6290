/*
 * Holds the one drawing layer; SetScreen must come before Screen() dereferences it.
 */
#include "setup/toolkit/screen.h"

namespace {
bgi::Graphics* current = nullptr;
}  // namespace

bgi::Graphics& Screen() { return *current; }

void SetScreen(bgi::Graphics* graphics) { current = graphics; }
