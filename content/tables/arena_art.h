#pragma once

// Pictures of the boss arena's parts: the field's pools in the cycling
// colours, the sockets and niches in its floor, and the rows of pictures its
// eyes, charger and counter are made of. Each table draws the things
// themselves.

#include <functional>

#include "tables/boss_table.h"
#include "tables/table_art.h"

namespace content::tables {

// How the arena's pools run in the cycling colours: the sea under the
// flippers with its swell and ripples, and the channel that falls from the
// boss's pool to the special's.
struct PoolFlow {
  double swell;  // of the sea's shore
  double swellPeriod;
  double ripple;
  double ripplePeriod;
  double rippleRise;  // the ripples' slant, per row
  double seaFlow;     // the colour's run per row up the sea
  double seaDrift;    // and per column
  double channelWidth;
  double channelPeriod;
  double channelFlow;  // per row, downwards when above 0
};

// The arena's floor, painted over the table's own ground (field coordinates):
// the shadows the bumpers stand in and the charger's niche with its glow.
void PaintArenaFloor(cairo_t* cr, const Arena& arena, Rgb niche, Rgb glow, double glowAlpha);
// Over it the frame with its lane floor and the splitter (in the arch's
// colour), then the pools last, in their exact cycling colours.
void PaintArena(cairo_t* cr, const StagePalette& palette, const Arena& arena, const FrameColours& colours,
                Rgb laneFloor, const PoolFlow& flow);

// Pictures `size` that `draw` paints for each value, in turn.
std::vector<Bitmap> PicturesOf(StageWriter& stage, Point size, const std::vector<double>& values,
                               const std::function<void(cairo_t*, double)>& draw);

// An eye's pictures, kEyeSize: `draw` paints it looking at -1 (left), 0
// (ahead) and 1 (right).
EyeArt EyePictures(StageWriter& stage, const std::function<void(cairo_t*, double)>& draw);
// The charger's pictures into `art`: a basin whose top glows from `cold`
// to `hot` as it charges the ball, cool at rest, glowing in turn while it
// holds the ball.
struct ChargerColours {
  Rgb ink;
  Rgb basin;
  Rgb basinShade;
  Rgb cold;
  Rgb hot;
  Rgb glow;
};
void ChargerPictures(StageWriter& stage, const Arena& arena, const ChargerColours& colours, ArenaArt& art);
// The counter's pictures, the arena's counter in size: `draw` paints it with
// 0 to 7 lamps lit.
std::vector<Bitmap> CounterPictures(StageWriter& stage, const Arena& arena,
                                    const std::function<void(cairo_t*, int)>& draw);

}  // namespace content::tables
