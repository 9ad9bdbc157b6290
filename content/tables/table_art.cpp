/*
 * Draws a table's pictures with cairo: background pieces go straight onto the caller's context,
 * while moving parts are drawn on an Art of their own and come back from the stage writer as
 * bitmaps. KitPictures gathers the common set for one table. Field points count y upward and cairo
 * counts it downward, so field outlines are converted through a FieldFrame or by subtracting y
 * from the picture's height.
 */
#include "tables/table_art.h"

#include <algorithm>
#include <cmath>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "builder/stage_palette.h"
#include "builder/stage_writer.h"
#include "tables/flippers.h"
#include "tables/outline.h"

namespace content::tables {

namespace {

void Ink(cairo_t* cr, Rgb ink) {
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, ink);
}

void BallAt(cairo_t* cr, double x, double y, Rgb glint) {
  cairo_arc(cr, x + 5, y + 5, 5, 0, 2 * M_PI);
  paint::RadialGradient(cr, x + 3.5, y + 3.5, 6.5, {255, 255, 255}, {70, 74, 86});
  cairo_fill(cr);
  paint::Glow(cr, x + 3.5, y + 3.2, 2.2, glint, 0.9);
}

}  // namespace

void PathOf(cairo_t* cr, const FieldFrame& frame, const std::vector<Point>& points) {
  cairo_new_path(cr);
  for (const Point p : points) cairo_line_to(cr, frame.X(p.x), frame.Y(p.y));
  cairo_close_path(cr);
}

// The scale is undone before anything is drawn: the path stays elliptic, while a later stroke gets
// an even line width instead of one stretched by rx and ry. Neither radius may be zero, as cairo
// cannot use such a matrix.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The shadow is the same outline shifted three pixels right and down. Filling it consumes the
// path, so the outline is traced again for the face.
void RaisedPiece(cairo_t* cr, const FieldFrame& frame, const std::vector<Point>& points, Rgb face, Rgb ink) {
  cairo_save(cr);
  cairo_translate(cr, 3, 3);
  PathOf(cr, frame, points);
  paint::Colour(cr, {0, 0, 0}, 0.4);
  cairo_fill(cr);
  cairo_restore(cr);
  PathOf(cr, frame, points);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  paint::LitGradient(cr, x0, y0, std::max(4.0, x1 - x0), std::max(4.0, y1 - y0), Mix(face, {255, 255, 230}, 0.35),
                     Scale(face, 0.5));
  cairo_fill_preserve(cr);
  Ink(cr, ink);
  cairo_stroke(cr);
}

// Order is depth here: the lane floor goes first, and each later piece covers the edges and
// shadows of those before it.
void PaintFrame(cairo_t* cr, const FieldFrame& field, const TableFrame& frame, const FrameColours& colours,
                Rgb laneFloor) {
  // The lane's floor from the plunger to the top of its wall.
  const double top = frame.height - 80;
  paint::Colour(cr, laneFloor);
  // The field's y runs upward, so a rectangle that starts at the upper edge and is top high ends
  // at field y 0; for a field 400 tall it spans 320 to 0.
  cairo_rectangle(cr, field.X(kLaneLeft), field.Y(top), kLaneRight - kLaneLeft, top);
  cairo_fill(cr);
  for (const auto& wall : frame.walls) RaisedPiece(cr, field, wall, colours.wall, colours.ink);
  for (const auto& rail : frame.rails) RaisedPiece(cr, field, rail, colours.rail, colours.ink);
  RaisedPiece(cr, field, frame.arch, colours.arch, colours.ink);
  for (const auto& body : frame.slingshotBodies) RaisedPiece(cr, field, body, colours.slingshot, colours.ink);
  RaisedPiece(cr, field, frame.centrePost, colours.post, colours.ink);
}

// The cosine runs from dark to bright and back, so the last colour leads into the first without a
// jump when the colours cycle. With count 8, t is 0 at i 0 (dark), 0.5 at 2 (mid), 1 at 4 (bright)
// and 0.5 again at 6.
std::vector<Rgb> CycleRamp(Rgb dark, Rgb mid, Rgb bright, int count) {
  std::vector<Rgb> colours;
  for (int i = 0; i < count; ++i) {
    const double t = 0.5 - 0.5 * std::cos(i * 2 * M_PI / count);
    colours.push_back(t < 0.5 ? Mix(dark, mid, t * 2) : Mix(mid, bright, t * 2 - 1));
  }
  return colours;
}

void InlaidArrow(cairo_t* cr, double x, double y, double degrees, double size, Rgb colour, Rgb ink) {
  const double back = size * 0.6;
  const double wing = size * 0.7;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Cairo's positive angles turn clockwise on the picture because y points down; the minus makes
  // degrees count counter-clockwise, so 90 points the arrow up.
  cairo_rotate(cr, -degrees * M_PI / 180);
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -back, -wing);
  cairo_line_to(cr, -2, 0);
  cairo_line_to(cr, -back, wing);
  cairo_close_path(cr);
  paint::Colour(cr, colour);
  cairo_fill_preserve(cr);
  Ink(cr, ink);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CyclePixel(cairo_t* cr, const StagePalette& palette, const FieldFrame& frame, int x, int y, double phase) {
  const int count = StagePalette::kCycleCount;
  // The remainder of a negative number is negative or zero in C++, so count is added and the
  // remainder taken again: a phase of -0.5 floors to -1 and ends at count - 1, the last entry.
  const int entry = ((static_cast<int>(std::floor(phase)) % count) + count) % count;
  paint::Colour(cr, palette.At(StagePalette::kCycleFirst + entry));
  cairo_rectangle(cr, frame.X(x), frame.Y(y) - 1, 1, 1);
  cairo_fill(cr);
}

// The phase grows from 0 at the centre to 14 at the rim, which makes rings, and the sine bends
// them by up to 1.5 either way. Near the centre it can fall below zero, which CyclePixel wraps.
// With centre.x 100 and rx 20, the pixel at x 110 on the centre row has d 0.25 and phase 7 before
// the ripple.
void CyclePool(cairo_t* cr, const StagePalette& palette, const FieldFrame& frame, Vector centre, double rx, double ry) {
  for (int y = int(centre.y - ry); y <= int(centre.y + ry); ++y) {
    for (int x = int(centre.x - rx); x <= int(centre.x + rx); ++x) {
      const double dx = (x - centre.x) / rx;
      const double dy = (y - centre.y) / ry;
      const double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      CyclePixel(cr, palette, frame, x, y, std::sqrt(d) * 14 + 1.5 * std::sin(x / 5.0 + y / 7.0));
    }
  }
}

// Each picture is the whole bumper painted through a clip of one wedge, so the slices join into
// one image. Faces must come bumper by bumper, wedges of them for each centre: with 8 wedges, face
// 11 takes centres[1].
std::vector<Bitmap> WedgePictures(StageWriter& stage, const std::vector<KickFace>& faces,
                                  const std::vector<Vector>& centres, int wedges,
                                  void (*bumper)(cairo_t* cr, double cx, double cy)) {
  std::vector<Bitmap> pictures;
  for (size_t i = 0; i < faces.size(); ++i) {
    const KickFace& face = faces[i];
    const Vector c = centres[i / wedges];
    const FieldFrame f{face.outline.rect};
    Art art(face.outline.rect.Width(), face.outline.rect.Height());
    cairo_t* cr = art.Cr();
    std::vector<Point> wedge;
    for (int32_t k = 0; k < face.outline.shape.Length(); ++k) {
      const Point p = face.outline.shape.PointAt(k);
      // The shape's points are relative to its rectangle, while PathOf expects field coordinates.
      wedge.push_back({p.x + face.outline.rect.x0, p.y + face.outline.rect.y0});
    }
    // A little beyond the wedge, so that neighbours meet without a seam.
    PathOf(cr, f, wedge);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_clip(cr);
    bumper(cr, f.X(c.x), f.Y(c.y));
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

// The picture at index n has n slots lit, so there are slots + 1 of them, from empty to full.
std::vector<Bitmap> GaugePictures(StageWriter& stage, Point size, int slots, const GaugeColours& colours,
                                  Bitmap& warded) {
  const int w = size.x;
  const int h = size.y;
  const auto bar = [&](cairo_t* cr) {
    paint::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
    paint::LitGradient(cr, 0, 0, w, h, colours.frame, colours.frameShade);
    cairo_fill_preserve(cr);
    Ink(cr, colours.ink);
    cairo_stroke(cr);
  };
  // Two pixels stay free at either end: a bar 64 wide with 6 slots gives 10 to each, of which the
  // lozenge takes 7.
  const double slot = (w - 4.0) / slots;
  std::vector<Bitmap> levels;
  for (int lit = 0; lit <= slots; ++lit) {
    levels.push_back(stage.Shape(PictureOf(w, h, [&](cairo_t* cr) {
      bar(cr);
      for (int k = 0; k < slots; ++k) {
        const double x = 2 + k * slot;
        cairo_move_to(cr, x + slot / 2, 2);
        cairo_line_to(cr, x + slot - 1.5, h / 2.0);
        cairo_line_to(cr, x + slot / 2, h - 2);
        cairo_line_to(cr, x + 1.5, h / 2.0);
        cairo_close_path(cr);
        if (k < lit) {
          paint::LitGradient(cr, x, 2, slot, h - 4, colours.lit, colours.litShade);
        } else {
          paint::Colour(cr, colours.unlit);
        }
        cairo_fill(cr);
      }
    })));
  }
  warded = stage.Shape(PictureOf(w, h, [&](cairo_t* cr) {
    bar(cr);
    paint::RoundedRect(cr, 2, 2, w - 4, h - 4, 2);
    paint::LitGradient(cr, 0, 0, w, h, colours.ward, colours.wardShade);
    cairo_fill(cr);
    for (double x = 8; x < w - 4; x += 12) {
      cairo_move_to(cr, x, 2);
      cairo_line_to(cr, x + 3, h - 2);
      cairo_set_line_width(cr, 1);
      paint::Colour(cr, colours.wardSeam);
      cairo_stroke(cr);
    }
  }));
  return levels;
}

// The four whole pictures brighten and dim again, so they can loop; the six breaking ones are
// three of flying shards, then three of the gem growing back. Both lists are appended to, not
// cleared. The outline needs at least six points, since the facets use corners 0, 1, 3 and 5.
void GemPictures(StageWriter& stage, Point size, const std::vector<Point>& outline, const GemColours& colours,
                 std::vector<Bitmap>& whole, std::vector<Bitmap>& breaking) {
  const int cw = size.x;
  const int ch = size.y;
  const auto gem = [&](cairo_t* cr, double glow, double scale) {
    // Scaling about the picture's middle keeps a small gem centred. The ink shrinks with it: at
    // 0.3 the lines are 0.3 pixels wide.
    cairo_translate(cr, cw / 2.0, ch / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cw / 2.0, -ch / 2.0);
    std::vector<Point> corners;
    for (const Point p : outline) corners.push_back({p.x, ch - p.y});
    paint::Glow(cr, cw / 2.0, ch / 2.0, 12, colours.glow, 0.5 * glow);
    cairo_new_path(cr);
    for (const Point p : corners) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, cw, ch, Mix(colours.face, colours.glowingFace, glow), colours.shade);
    cairo_fill_preserve(cr);
    Ink(cr, colours.ink);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    paint::Colour(cr, colours.facet, 0.7);
    cairo_move_to(cr, corners[0].x, corners[0].y);
    cairo_line_to(cr, cw / 2.0, ch / 2.0);
    cairo_line_to(cr, corners[3].x, corners[3].y);
    cairo_move_to(cr, corners[5].x, corners[5].y);
    cairo_line_to(cr, cw / 2.0, ch / 2.0);
    cairo_line_to(cr, corners[1].x, corners[1].y);
    cairo_stroke(cr);
  };
  for (const double glow : {0.0, 0.5, 1.0, 0.5}) {
    whole.push_back(stage.Shape(PictureOf(cw, ch, [&](cairo_t* cr) { gem(cr, glow, 1.0); })));
  }
  for (int k = 0; k < 3; ++k) {
    breaking.push_back(stage.Shape(PictureOf(cw, ch, [&](cairo_t* cr) {
      paint::Glow(cr, cw / 2.0, ch / 2.0, 6 + 4 * k, colours.glowingFace, 0.9 - 0.25 * k);
      Random random(30 + k);
      for (int s = 0; s < 6; ++s) {
        // Shards start 60 degrees apart and shift by at most 0.4 radians, about 23 degrees, so
        // they stay in order round the circle. From picture to picture they move outward: d is 3,
        // 6, then 9.
        const double a = s * M_PI / 3 + random.Between(0, 0.4);
        const double d = 3 + 3 * k;
        cairo_move_to(cr, cw / 2.0 + d * std::cos(a), ch / 2.0 + d * std::sin(a));
        cairo_rel_line_to(cr, 2, -3);
        cairo_rel_line_to(cr, 2, 3);
        cairo_close_path(cr);
        paint::Colour(cr, colours.shard);
        cairo_fill(cr);
      }
    })));
  }
  for (const double scale : {0.3, 0.55, 0.8}) {
    breaking.push_back(stage.Shape(PictureOf(cw, ch, [&](cairo_t* cr) { gem(cr, 0.2, scale); })));
  }
}

BallArt BallPictures(StageWriter& stage, const KitColours& colours) {
  Art plain(kBallSize, kBallSize);
  BallAt(plain.Cr(), 0, 0, {255, 255, 255});
  Art charged(kBallSize, kBallSize);
  BallAt(charged.Cr(), 0, 0, colours.charge);
  paint::Glow(charged.Cr(), 5, 5, 5, colours.charge, 0.6);
  Art shadow(kBallSize + 2, kBallSize + 2);
  paint::Glow(shadow.Cr(), 6, 6, 6, {0, 0, 0}, 0.9);
  return {stage.Shape(plain), stage.Shape(charged), stage.Light(shadow, shade::kShadowRamp, shade::kShadowRows)};
}

PlungerArt PlungerPictures(StageWriter& stage, const KitColours& colours) {
  constexpr int w = kPlungerHead.x1 - kPlungerHead.x0;
  // top is the row where the head starts: 0 at rest, and kBallSize while holding, which leaves
  // room above the head for the ball.
  const auto draw = [&](cairo_t* cr, int top, bool ball) {
    // The rod, then the head at the top.
    cairo_rectangle(cr, w / 2.0 - 2, top + 6, 4, kPlungerHeight - 6);
    paint::LitGradient(cr, w / 2.0 - 2, top, 4, 4, {230, 230, 240}, {90, 90, 110});
    cairo_fill(cr);
    paint::RoundedRect(cr, 0.5, top + 0.5, w - 1, 5, 2);
    paint::LitGradient(cr, 0, top, w, 6, colours.plungerHead, colours.plungerHeadShade);
    cairo_fill_preserve(cr);
    Ink(cr, colours.ink);
    cairo_stroke(cr);
    if (ball) BallAt(cr, (w - kBallSize) / 2.0, top - kBallSize, {255, 255, 255});
  };
  PlungerArt art;
  Art rest(w, kPlungerHeight);
  draw(rest.Cr(), 0, false);
  art.rest = stage.Shape(rest);
  // Plunger reads holding[0] to holding[kPlungerSteps], so the last step is included. The drawings
  // are all alike, because the cel's offset lowers the head.
  for (int step = 0; step <= kPlungerSteps; ++step) {
    Art holding(w, kPlungerHeight + kBallSize);
    draw(holding.Cr(), kBallSize, true);
    art.holding.push_back(stage.Shape(holding));
  }
  return art;
}

std::vector<Bitmap> FlipperPictures(StageWriter& stage, bool left, const KitColours& colours) {
  std::vector<Bitmap> pictures;
  for (const FlipperPose& pose : FlipperPoses(left)) {
    Art art(pose.size.x, pose.size.y);
    cairo_t* cr = art.Cr();
    cairo_new_path(cr);
    for (const Vector p : pose.outline) cairo_line_to(cr, p.x, pose.size.y - p.y);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, pose.size.x, pose.size.y, colours.flipper, colours.flipperShade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    paint::Colour(cr, colours.rubber);
    cairo_stroke(cr);
    // The cap over the pivot.
    const double px = left ? 7 : pose.size.x - 7;
    // offset.y is taken as minus the pivot's height above the picture's lower edge: with a height
    // of 20 and an offset of -7, the cap's centre lands 13 below the top.
    const double py = pose.size.y + pose.offset.y;
    cairo_arc(cr, px, py, 4, 0, 2 * M_PI);
    paint::RadialGradient(cr, px - 1, py - 1, 5, colours.cap, colours.capShade);
    cairo_fill(cr);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

std::vector<Bitmap> SlingshotPictures(StageWriter& stage, const std::vector<KickFace>& faces,
                                      const KitColours& colours) {
  std::vector<Bitmap> pictures;
  for (const KickFace& face : faces) {
    const Rect r = face.outline.rect;
    Art art(r.Width(), r.Height());
    cairo_t* cr = art.Cr();
    cairo_new_path(cr);
    for (int32_t k = 0; k < face.outline.shape.Length(); ++k) {
      const Point p = face.outline.shape.PointAt(k);
      cairo_line_to(cr, p.x, r.Height() - p.y);
    }
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, r.Width(), r.Height(), colours.sling, colours.slingShade);
    cairo_fill(cr);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

PanelArt PanelPictures(StageWriter& stage, const KitColours& colours) {
  const PixelTextStyle label{12, true, {colours.label, colours.labelShade}, {0, 0, 0}, true};
  Art strip(kPanel.Width(), kPanel.Height());
  cairo_t* cr = strip.Cr();
  paint::Panel(cr, 0, 0, kPanel.Width(), kPanel.Height(), 3, colours.panel);
  // This gives 5, the row where a 12-pixel digit standing 5 above the strip's lower edge begins:
  // 22 - 5 - 12.
  const int top = kPanel.Height() - 17;
  DrawPixelText(cr, "SCORE", 34, top, label);
  DrawPixelText(cr, "BALL", 148, top, label);
  DrawPixelText(cr, "BM", 216, top, label);
  DrawPixelText(cr, "BT", 274, top, label);

  Art popup(kPopup.Width(), kPopup.Height());
  cr = popup.Cr();
  paint::Panel(cr, 0, 0, kPopup.Width(), kPopup.Height(), 5, colours.popup);
  const int h = kPopup.Height();
  // Turns the lower edge of a 12-pixel text, counted upward, into its upper edge counted downward:
  // 56 for the score becomes 76 - 56 - 12 = 8. The labels of the bottom row go 14 higher still,
  // above their numbers instead of beside them.
  const auto at = [h](Point p) { return h - p.y - 12; };
  DrawPixelText(cr, "SCORE", 20, at(kPopupScoreAt), label);
  DrawPixelText(cr, "BONUS", 20, at(kPopupBonusAt), label);
  DrawPixelText(cr, "HITS", 20, at(kPopupHitsAt) - 14, label);
  DrawPixelText(cr, "BT", 92, at(kPopupBTAt) - 14, label);
  DrawPixelText(cr, "BM", 146, at(kPopupBMAt) - 14, label);
  FontStyle digits;
  digits.height = 12;
  digits.colours = {ui::kWhite};
  return {stage.Shape(strip), stage.Shape(popup), PixelFont(digits)};
}

// The rubbers and the gate are cut to this frame's outlines, so the pictures fit only a frame of
// the same shape.
KitArt KitPictures(StageWriter& stage, const TableFrame& frame, const KitColours& colours, Rgb laneGate) {
  KitArt art;
  art.ball = BallPictures(stage, colours);
  art.leftFlipper = FlipperPictures(stage, true, colours);
  art.rightFlipper = FlipperPictures(stage, false, colours);
  art.plunger = PlungerPictures(stage, colours);
  art.slingshots = SlingshotPictures(stage, frame.slingshots, colours);
  art.laneGate = BandPicture(stage, frame.laneGate, laneGate, colours.ink);
  art.panel = PanelPictures(stage, colours);
  return art;
}

Bitmap BandPicture(StageWriter& stage, const std::vector<Point>& band, Rgb colour, Rgb ink) {
  const Outline o = OutlineOf(band);
  Art art(o.rect.Width(), o.rect.Height());
  cairo_t* cr = art.Cr();
  PathOf(cr, FieldFrame{o.rect}, band);
  paint::Colour(cr, colour);
  cairo_fill_preserve(cr);
  Ink(cr, ink);
  cairo_stroke(cr);
  return stage.Shape(art);
}

std::vector<Bitmap> SwirlPictures(StageWriter& stage, Point size, Rgb deep, Rgb bright, int frames) {
  std::vector<Bitmap> pictures;
  // One unit is kept free around the disc. In a 40 by 20 picture r is 9 and the scale below is 2
  // by 1, which makes an ellipse with half axes 18 and 9.
  const double r = std::min(size.x, size.y) / 2.0 - 1;
  for (int frame = 0; frame < frames; ++frame) {
    Art art(size.x, size.y);
    cairo_t* cr = art.Cr();
    cairo_translate(cr, size.x / 2.0, size.y / 2.0);
    cairo_scale(cr, size.x / 2.0 / (r + 1), size.y / 2.0 / (r + 1));
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    paint::RadialGradient(cr, 0, 0, r, Scale(deep, 0.2), deep);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (int arm = 0; arm < 3; ++arm) {
      // The three arms stand 120 degrees apart, so a third of a turn brings the picture back to
      // itself; the frames cover just that and loop without a jump. With 4 frames, each turns 30
      // degrees further.
      const double a0 = frame * 2 * M_PI / 3 / frames + arm * 2 * M_PI / 3;
      cairo_new_path(cr);
      for (int k = 0; k <= 14; ++k) {
        const double a = a0 + k * 0.33;
        const double rr = r * (0.12 + 0.88 * k / 14.0);
        cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
      }
      paint::Colour(cr, bright, 0.85);
      cairo_stroke(cr);
    }
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

}  // namespace content::tables
