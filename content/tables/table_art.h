#pragma once

// Pictures of the table kit's parts in a table's own colours, and the
// drawing helpers a table's field is painted with, all lit from the top left.

#include <cairo.h>

#include <vector>

#include "builder/art.h"
#include "builder/colour.h"
#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/ball.h"
#include "tables/bumpers.h"
#include "tables/frame.h"
#include "tables/lane.h"
#include "tables/panel.h"

namespace content {
class StageWriter;
class StagePalette;
}  // namespace content

namespace content::tables {

// Field coordinates (y up) inside a picture of `rect` drawn y down.
struct FieldFrame {
  Rect rect;
  double X(double x) const { return x - rect.x0; }
  double Y(double y) const { return rect.y1 - y; }
};

// The closed path through the points (field coordinates).
void PathOf(cairo_t* cr, const FieldFrame& frame, const std::vector<Point>& points);
// An ellipse round (cx, cy) as the path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A raised piece: a soft shadow down-right, a face lit from the top left,
// an ink edge.
void RaisedPiece(cairo_t* cr, const FieldFrame& frame, const std::vector<Point>& points, Rgb face, Rgb ink);

// The colours of a frame's raised parts.
struct FrameColours {
  Rgb wall;
  Rgb rail;
  Rgb arch;
  Rgb slingshot;  // the bodies behind the rubbers
  Rgb post;       // the centre post
  Rgb ink;
};
// The frame's raised parts over a picture of the whole field, and the floor
// of its plunger lane under them.
void PaintFrame(cairo_t* cr, const FieldFrame& field, const TableFrame& frame, const FrameColours& colours,
                Rgb laneFloor);
// An arrow inlaid in the floor, its middle at (x, y) of a picture drawn
// y down, pointing along `degrees` (counter-clockwise from +x), its head
// `size` from the middle.
void InlaidArrow(cairo_t* cr, double x, double y, double degrees, double size, Rgb colour, Rgb ink);

// A picture `width` by `height` that `draw` paints (y down).
template <class Draw>
Art PictureOf(int width, int height, Draw draw) {
  Art art(width, height);
  draw(art.Cr());
  return art;
}

// Colours for the palette's cycle: `count` of them from `dark` through `mid`
// to `bright` and back, so that the cycle runs without a seam.
std::vector<Rgb> CycleRamp(Rgb dark, Rgb mid, Rgb bright, int count);

// One pixel in the palette's cycling range, the entry that `phase` picks:
// as the cycle turns, the colours run along the phase.
void CyclePixel(cairo_t* cr, const StagePalette& palette, const FieldFrame& frame, int x, int y, double phase);
// An ellipse (field coordinates) in cycling colours, the bands running out
// from the middle and rippling.
void CyclePool(cairo_t* cr, const StagePalette& palette, const FieldFrame& frame, Vector centre, double rx, double ry);

// The colours of a table's kit parts.
struct KitColours {
  Rgb ink{12, 10, 10};
  Rgb flipper{246, 236, 204};  // the bat's face
  Rgb flipperShade{180, 160, 120};
  Rgb rubber{190, 30, 30};  // the flippers' rubber ring
  Rgb cap{255, 240, 180};   // the pivot's cap
  Rgb capShade{120, 80, 20};
  Rgb plungerHead{170, 245, 205};
  Rgb plungerHeadShade{8, 64, 46};
  Rgb sling{246, 236, 204};  // the slingshots' rubbers
  Rgb slingShade{170, 160, 140};
  Rgb charge{120, 255, 180};  // the glow of a charged ball
  Rgb panel{52, 50, 40};      // the score panel's face
  Rgb popup{8, 64, 46};       // the bonus popup's face
  Rgb label{232, 186, 70};    // labels, top to bottom
  Rgb labelShade{160, 110, 30};
};

// The picture of each wedge of round bumpers (`wedges` to a bumper, in
// order round each centre): `bumper` paints a whole one at (cx, cy), clipped
// to the wedge, so that a lit wedge is part of the same bumper.
std::vector<Bitmap> WedgePictures(StageWriter& stage, const std::vector<KickFace>& faces,
                                  const std::vector<Vector>& centres, int wedges,
                                  void (*bumper)(cairo_t* cr, double cx, double cy));

// A boss's life gauge: a bar with `slots` marks; levels[k] has k of them lit.
// `warded` is the bar under a shield.
struct GaugeColours {
  Rgb ink;
  Rgb frame;
  Rgb frameShade;
  Rgb lit;
  Rgb litShade;
  Rgb unlit;
  Rgb ward;
  Rgb wardShade;
  Rgb wardSeam;
};
std::vector<Bitmap> GaugePictures(StageWriter& stage, Point size, int slots, const GaugeColours& colours,
                                  Bitmap& warded);

// A faceted gem of `size` cut to `outline` (its own coordinates, y up, at
// least six corners): whole and glowing in turn; bursting into shards, then
// growing back.
struct GemColours {
  Rgb ink;
  Rgb face;
  Rgb glowingFace;
  Rgb shade;
  Rgb facet;
  Rgb glow;
  Rgb shard;
};
void GemPictures(StageWriter& stage, Point size, const std::vector<Point>& outline, const GemColours& colours,
                 std::vector<Bitmap>& whole, std::vector<Bitmap>& breaking);

BallArt BallPictures(StageWriter& stage, const KitColours& colours);
PlungerArt PlungerPictures(StageWriter& stage, const KitColours& colours);
// One picture per pose of the swing.
std::vector<Bitmap> FlipperPictures(StageWriter& stage, bool left, const KitColours& colours);
// The rubber strip of each slingshot face.
std::vector<Bitmap> SlingshotPictures(StageWriter& stage, const std::vector<KickFace>& faces,
                                      const KitColours& colours);
PanelArt PanelPictures(StageWriter& stage, const KitColours& colours);

// The pictures of a table's kit: what moves in its frame, the ball and the
// panel; the lane gate in `laneGate`.
struct KitArt {
  BallArt ball;
  std::vector<Bitmap> leftFlipper;  // one per pose
  std::vector<Bitmap> rightFlipper;
  PlungerArt plunger;
  std::vector<Bitmap> slingshots;  // left, right rubbers
  Bitmap laneGate;
  PanelArt panel;
};
KitArt KitPictures(StageWriter& stage, const TableFrame& frame, const KitColours& colours, Rgb laneGate);
// A plain bar filling the band (a gate).
Bitmap BandPicture(StageWriter& stage, const std::vector<Point>& band, Rgb colour, Rgb ink);
// A swirl of `size`, turning over `frames` pictures, dark in the middle.
std::vector<Bitmap> SwirlPictures(StageWriter& stage, Point size, Rgb deep, Rgb bright, int frames);

}  // namespace content::tables
