#pragma once

#include "setup/bgi/graphics.h"

// The drawing layer that windows paint with while graphics are on.
bgi::Graphics& Screen();
void SetScreen(bgi::Graphics* graphics);

// The look every window shares: white dots on the background colour.
inline constexpr bgi::FillPattern kWindowPattern = {0x20, 0x88, 0x20, 0x88, 0x20, 0x88, 0x20, 0x88};
