#pragma once

// The citadel's colours and the drawing helpers its pictures share: dusk
// light from the top left over sandstone, slate and jade.

#include <cairo.h>

#include <vector>

#include "builder/colour.h"
#include "graphics/rect.h"

namespace content::hub {

inline const Rgb kInk{14, 10, 18};
inline const Rgb kSandstone{196, 164, 120};
inline const Rgb kSandDark{96, 72, 52};
inline const Rgb kSlate{70, 84, 112};
inline const Rgb kSlateDark{30, 34, 52};
inline const Rgb kCobble{104, 92, 86};
inline const Rgb kJade{44, 176, 128};
inline const Rgb kJadeDeep{10, 70, 52};
inline const Rgb kJadeLight{176, 248, 212};
inline const Rgb kGold{236, 190, 76};
inline const Rgb kGoldDark{118, 76, 22};
inline const Rgb kCrimson{178, 30, 44};
inline const Rgb kCrimsonDark{80, 10, 24};
inline const Rgb kSteel{176, 186, 204};
inline const Rgb kSteelDark{56, 62, 80};
inline const Rgb kWood{120, 72, 38};
inline const Rgb kWoodDark{52, 28, 14};
inline const Rgb kLampGlow{255, 214, 120};

// The colours the palette turns: the moat's water, then the torches' fire.
const std::vector<Rgb>& WaterCycle();
const std::vector<Rgb>& FireCycle();

// A one-pixel ink line for the strokes that follow.
void Ink(cairo_t* cr);
// The current path as a raised piece: a soft shadow down-right, a face lit
// from the top left, an ink edge.
void Raised(cairo_t* cr, Rgb face, double shadow = 3.0);
// A flame of the fire cycle's colours, its base at (x, y), `height` tall.
void Flame(cairo_t* cr, double x, double y, double height);

}  // namespace content::hub
