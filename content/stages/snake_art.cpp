// The jungle temple's pictures: a mossy stone floor under a carved arch, a
// jade serpent coiled across it, water running along the foot, and the
// pieces the ball meets, all lit from the top left.

#include <cmath>
#include <string>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/snake.h"
#include "stages/snake_layout.h"
#include "stages/stages.h"
#include "tables/flippers.h"

namespace content {

namespace {

using snake::Layout;
using snake::TheLayout;
using tables::FlipperPose;
using tables::KickFace;

const int kHeight = snake::kField.Height();

const Rgb kInk{12, 10, 6};
const Rgb kMoss{46, 70, 40};
const Rgb kMossDark{18, 30, 18};
const Rgb kStone{118, 112, 92};
const Rgb kStoneDark{52, 50, 40};
const Rgb kJade{40, 168, 120};
const Rgb kJadeDeep{8, 64, 46};
const Rgb kJadeLight{170, 245, 205};
const Rgb kGold{232, 186, 70};
const Rgb kGoldDark{120, 80, 20};
const Rgb kIvory{246, 236, 204};
const Rgb kRubber{190, 30, 30};
const Rgb kEgg{250, 244, 222};

// Water along the foot of the field: the palette cycle turns these.
const std::vector<Rgb> kWater = {{10, 40, 70},   {12, 50, 86},   {16, 62, 102},  {22, 78, 118},
                                 {30, 96, 134},  {42, 116, 150}, {60, 140, 166}, {90, 170, 186},
                                 {60, 140, 166}, {42, 116, 150}, {30, 96, 134},  {22, 78, 118},
                                 {16, 62, 102},  {12, 50, 86},   {10, 40, 70},   {8, 32, 60}};
constexpr int32_t kWaterTicks = 6;

// Field coordinates (y up) into a picture of `frame` drawn y down.
struct Frame {
  Rect rect;
  double X(double x) const { return x - rect.x0; }
  double Y(double y) const { return rect.y1 - y; }
};

const Frame kWhole{snake::kField};

void Path(cairo_t* cr, const Frame& f, const std::vector<Point>& points) {
  cairo_new_path(cr);
  for (const Point p : points) cairo_line_to(cr, f.X(p.x), f.Y(p.y));
  cairo_close_path(cr);
}

void Ink(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kInk);
}

// Raised stone: a soft shadow down-right, a lit face, an ink edge.
void StonePiece(cairo_t* cr, const Frame& f, const std::vector<Point>& points, Rgb face) {
  cairo_save(cr);
  cairo_translate(cr, 3, 3);
  Path(cr, f, points);
  paint::Colour(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  Path(cr, f, points);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  paint::LitGradient(cr, x0, y0, std::max(4.0, x1 - x0), std::max(4.0, y1 - y0), Mix(face, {255, 255, 230}, 0.35),
                     Scale(face, 0.55));
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
}

void Floor(cairo_t* cr) {
  paint::VerticalGradient(cr, 0, {30, 44, 30}, kHeight, {12, 22, 16});
  cairo_paint(cr);
  // Flagstones, worn and mossy.
  Random random(7);
  cairo_set_line_width(cr, 1);
  for (int row = 0; row * 24 < kHeight; ++row) {
    const int shift = (row % 2) * 20;
    for (int col = -1; col * 40 < 320; ++col) {
      const double x = col * 40 + shift;
      const double y = row * 24;
      const Rgb tone = Mix(kMossDark, kMoss, random.Between(0.25, 0.75));
      paint::RoundedRect(cr, x + 1, y + 1, 38, 22, 3);
      paint::LitGradient(cr, x, y, 40, 24, Mix(tone, {140, 150, 110}, 0.25), Scale(tone, 0.7));
      cairo_fill(cr);
    }
  }
  // A jade serpent coiled across the floor, its head under the portal.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 150, kHeight - 110);
  cairo_curve_to(cr, 40, kHeight - 150, 280, kHeight - 210, 160, kHeight - 250);
  cairo_curve_to(cr, 50, kHeight - 290, 250, kHeight - 330, 150, kHeight - 370);
  cairo_set_line_width(cr, 16);
  paint::Colour(cr, kJadeDeep, 0.55);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9);
  paint::Colour(cr, kJade, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Torchlight on the floor.
  for (const double x : {40.0, 256.0}) paint::Glow(cr, x, kHeight - 300, 70, {255, 170, 60}, 0.18);
  paint::Glow(cr, 148, kHeight - 438, 60, {120, 255, 190}, 0.25);
}

void Water(cairo_t* cr, const StagePalette& palette) {
  // Exact colours without smoothing, so each keeps its cycling entry.
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int y = kHeight - 60; y < kHeight; ++y) {
    for (int x = 11; x < 286; x += 2) {
      const int phase = (x / 2 + y * 3 + static_cast<int>(4 * std::sin(x / 9.0))) % kWater.size();
      paint::Colour(cr, palette.At(StagePalette::kCycleFirst + phase));
      cairo_rectangle(cr, x, y, 2, 1);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// An arrow insert pointing along `degrees`, centred at (x, y) of a picture
// drawn y down.
void Arrow(cairo_t* cr, double x, double y, double degrees, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -degrees * M_PI / 180);
  cairo_move_to(cr, 9, 0);
  cairo_line_to(cr, -5, -6);
  cairo_line_to(cr, -2, 0);
  cairo_line_to(cr, -5, 6);
  cairo_close_path(cr);
  paint::Colour(cr, colour);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
}

Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  Floor(cr);
  Water(cr, stage.Palette());
  // The plunger lane's floor and the alcove of the portal.
  paint::Colour(cr, {20, 18, 14});
  cairo_rectangle(cr, 290, kHeight - 420, 19, 420);
  cairo_fill(cr);
  paint::Glow(cr, 148, kHeight - 438, 26, {10, 40, 30}, 0.9);
  for (const auto& wall : l.walls) StonePiece(cr, kWhole, wall, kStone);
  for (const auto& rail : l.rails) StonePiece(cr, kWhole, rail, kGold);
  StonePiece(cr, kWhole, l.arch, kGold);
  for (const auto& body : l.slingshotBodies) StonePiece(cr, kWhole, body, kJade);
  // Rings under the bumpers.
  for (const Vector c : l.bumperCentres) {
    paint::Glow(cr, c.x + 3, kHeight - c.y + 3, snake::kBumperRadius + 6, {0, 0, 0}, 0.5);
  }
  return stage.Opaque(art);
}

// A picture of the rectangle `r` of the field, drawn by `draw` in field
// coordinates through the frame.
template <class Draw>
Art PictureOf(const Rect& r, Draw draw) {
  Art art(r.Width(), r.Height());
  draw(art.Cr(), Frame{r});
  return art;
}

void Bumper(cairo_t* cr, double cx, double cy, bool lit) {
  const double r = snake::kBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, lit ? Rgb{255, 255, 220} : kGold, kGoldDark);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 3, cy - 3, r, kJadeLight, kJadeDeep);
  cairo_fill(cr);
  // The serpent's eye.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 2.2);
  cairo_arc(cr, 0, 0, 1.6, 0, 2 * M_PI);
  cairo_restore(cr);
  paint::Colour(cr, kInk);
  cairo_fill(cr);
}

std::vector<Bitmap> Wedges(StageWriter& stage, const Layout& l) {
  std::vector<Bitmap> pictures;
  for (size_t i = 0; i < l.bumperWedges.size(); ++i) {
    const KickFace& face = l.bumperWedges[i];
    const Vector c = l.bumperCentres[i / snake::kWedges];
    pictures.push_back(stage.Shape(PictureOf(face.outline.rect, [&](cairo_t* cr, const Frame& f) {
      std::vector<Point> wedge;
      for (int32_t k = 0; k < face.outline.shape.Length(); ++k) {
        const Point p = face.outline.shape.PointAt(k);
        wedge.push_back({p.x + face.outline.rect.x0, p.y + face.outline.rect.y0});
      }
      // A little beyond the wedge, so that neighbours meet without a seam.
      Path(cr, f, wedge);
      cairo_set_line_width(cr, 2);
      cairo_stroke_preserve(cr);
      cairo_clip(cr);
      Bumper(cr, f.X(c.x), f.Y(c.y), false);
    })));
  }
  return pictures;
}

std::vector<Bitmap> Rubbers(StageWriter& stage, const Layout& l) {
  std::vector<Bitmap> pictures;
  for (const KickFace& face : l.slingshots) {
    pictures.push_back(stage.Shape(PictureOf(face.outline.rect, [&](cairo_t* cr, const Frame&) {
      const Rect r = face.outline.rect;
      std::vector<Point> strip;
      for (int32_t k = 0; k < face.outline.shape.Length(); ++k) {
        const Point p = face.outline.shape.PointAt(k);
        strip.push_back({p.x, r.Height() - p.y});
      }
      cairo_new_path(cr);
      for (const Point p : strip) cairo_line_to(cr, p.x, p.y);
      cairo_close_path(cr);
      paint::LitGradient(cr, 0, 0, r.Width(), r.Height(), kIvory, {170, 160, 140});
      cairo_fill(cr);
    })));
  }
  return pictures;
}

std::vector<Bitmap> Flippers(StageWriter& stage, bool left) {
  std::vector<Bitmap> pictures;
  for (const FlipperPose& pose : tables::FlipperPoses(left)) {
    Art art(pose.size.x, pose.size.y);
    cairo_t* cr = art.Cr();
    cairo_new_path(cr);
    for (const Vector p : pose.outline) cairo_line_to(cr, p.x, pose.size.y - p.y);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, pose.size.x, pose.size.y, kIvory, {180, 160, 120});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    paint::Colour(cr, kRubber);
    cairo_stroke(cr);
    // The gold cap over the pivot.
    const double px = left ? 7 : pose.size.x - 7;
    const double py = pose.size.y + pose.offset.y;
    cairo_arc(cr, px, py, 4, 0, 2 * M_PI);
    paint::RadialGradient(cr, px - 1, py - 1, 5, {255, 240, 180}, kGoldDark);
    cairo_fill(cr);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

void BallAt(cairo_t* cr, double x, double y, Rgb glint) {
  cairo_arc(cr, x + 5, y + 5, 5, 0, 2 * M_PI);
  paint::RadialGradient(cr, x + 3.5, y + 3.5, 6.5, {255, 255, 255}, {70, 74, 86});
  cairo_fill(cr);
  paint::Glow(cr, x + 3.5, y + 3.2, 2.2, glint, 0.9);
}

tables::BallArt Balls(StageWriter& stage) {
  Art plain(tables::kBallSize, tables::kBallSize);
  BallAt(plain.Cr(), 0, 0, {255, 255, 255});
  Art charged(tables::kBallSize, tables::kBallSize);
  BallAt(charged.Cr(), 0, 0, {120, 255, 180});
  paint::Glow(charged.Cr(), 5, 5, 5, {80, 255, 160}, 0.5);
  Art shadow(tables::kBallSize + 2, tables::kBallSize + 2);
  paint::Glow(shadow.Cr(), 6, 6, 6, {0, 0, 0}, 0.9);
  return {stage.Shape(plain), stage.Shape(charged), stage.Light(shadow, shade::kShadowRamp, shade::kShadowRows)};
}

tables::PlungerArt Plunger(StageWriter& stage) {
  constexpr int w = tables::kPlungerHead.x1 - tables::kPlungerHead.x0;
  const auto draw = [&](cairo_t* cr, int top, bool ball) {
    // The rod, then the head at the top.
    cairo_rectangle(cr, w / 2.0 - 2, top + 6, 4, tables::kPlungerHeight - 6);
    paint::LitGradient(cr, w / 2.0 - 2, top, 4, 4, {230, 230, 240}, {90, 90, 110});
    cairo_fill(cr);
    paint::RoundedRect(cr, 0.5, top + 0.5, w - 1, 5, 2);
    paint::LitGradient(cr, 0, top, w, 6, kJadeLight, kJadeDeep);
    cairo_fill_preserve(cr);
    Ink(cr);
    cairo_stroke(cr);
    if (ball) BallAt(cr, (w - tables::kBallSize) / 2.0, top - tables::kBallSize, {255, 255, 255});
  };
  tables::PlungerArt art;
  Art rest(w, tables::kPlungerHeight);
  draw(rest.Cr(), 0, false);
  art.rest = stage.Shape(rest);
  for (int step = 0; step <= tables::kPlungerSteps; ++step) {
    Art holding(w, tables::kPlungerHeight + tables::kBallSize);
    draw(holding.Cr(), tables::kBallSize, true);
    art.holding.push_back(stage.Shape(holding));
  }
  return art;
}

std::vector<Bitmap> Eggs(StageWriter& stage) {
  const auto egg = [](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    cairo_scale(cr, 5.8, 7.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  std::vector<Bitmap> pictures;
  for (int state = 0; state < 3; ++state) {
    Art art(snake::kEggSize.x, snake::kEggSize.y);
    cairo_t* cr = art.Cr();
    if (state < 2) {
      egg(cr);
      paint::RadialGradient(cr, 4, 5, 10, kEgg, {170, 150, 110});
      cairo_fill_preserve(cr);
      Ink(cr);
      cairo_stroke(cr);
      for (const auto& [x, y] : {std::pair{4.0, 9.0}, {8.0, 5.0}, {7.0, 11.0}}) {
        cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
        paint::Colour(cr, kJadeDeep);
        cairo_fill(cr);
      }
    }
    if (state == 1) {
      cairo_move_to(cr, 1, 8);
      for (int i = 1; i <= 5; ++i) cairo_line_to(cr, 1 + 2 * i, 8 + (i % 2 ? -2 : 1));
      Ink(cr);
      cairo_stroke(cr);
    }
    if (state == 2) {
      // Two halves of the shell, fallen apart.
      for (const double x : {3.0, 9.0}) {
        cairo_arc(cr, x, 12, 3, 0, M_PI);
        paint::Colour(cr, kEgg);
        cairo_fill_preserve(cr);
        Ink(cr);
        cairo_stroke(cr);
      }
    }
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

Bitmap Bar(StageWriter& stage, const std::vector<Point>& band) {
  const tables::Outline o = tables::OutlineOf(band);
  return stage.Shape(PictureOf(o.rect, [&](cairo_t* cr, const Frame& f) {
    Path(cr, f, band);
    paint::Colour(cr, kGold);
    cairo_fill(cr);
  }));
}

std::vector<Bitmap> Swirl(StageWriter& stage) {
  std::vector<Bitmap> pictures;
  for (int frame = 0; frame < 6; ++frame) {
    Art art(30, 24);
    cairo_t* cr = art.Cr();
    cairo_save(cr);
    cairo_translate(cr, 15, 12);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    paint::RadialGradient(cr, 0, 0, 14, {0, 20, 10}, kJade);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (int arm = 0; arm < 3; ++arm) {
      const double a0 = frame * M_PI / 9 + arm * 2 * M_PI / 3;
      cairo_new_path(cr);
      for (int k = 0; k <= 12; ++k) {
        const double a = a0 + k * 0.35;
        const double r = 2 + k;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
      }
      paint::Colour(cr, kJadeLight, 0.8);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

std::vector<Bitmap> Door(StageWriter& stage, const Layout& l, Bitmap& closed) {
  const Rect r = tables::OutlineOf(l.portalDoor).rect;
  const auto slab = [&](double lowered) {
    Art art(r.Width(), r.Height());
    cairo_t* cr = art.Cr();
    const double h = r.Height() - lowered;
    if (h > 1) {
      paint::Panel(cr, 0, lowered, r.Width(), h, 2, kStone);
      cairo_arc(cr, r.Width() / 2.0, lowered + h / 2, std::min(7.0, h / 2 - 1), 0, 2 * M_PI);
      paint::RadialGradient(cr, r.Width() / 2.0 - 2, lowered + h / 2 - 2, 8, kJadeLight, kJadeDeep);
      cairo_fill(cr);
    }
    return stage.Shape(art);
  };
  closed = slab(0);
  std::vector<Bitmap> opening;
  for (const double lowered : {6.0, 12.0, 18.0}) opening.push_back(slab(lowered));
  opening.push_back(Bitmap(r.Width(), r.Height()));
  return opening;
}

Bitmap Lamp(StageWriter& stage, const Rect& r, bool lit) {
  Art art(r.Width(), r.Height());
  cairo_t* cr = art.Cr();
  cairo_arc(cr, r.Width() / 2.0, r.Height() / 2.0, r.Width() / 2.0 - 0.5, 0, 2 * M_PI);
  paint::RadialGradient(cr, 2.5, 2.5, r.Width(), lit ? Rgb{230, 255, 240} : Rgb{30, 80, 60}, lit ? kJade : kJadeDeep);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  return stage.Shape(art);
}

tables::PanelArt Panel(StageWriter& stage) {
  const PixelTextStyle label{12, true, {{232, 186, 70}, {160, 110, 30}}, {0, 0, 0}, true};
  Art strip(tables::kPanel.Width(), tables::kPanel.Height());
  cairo_t* cr = strip.Cr();
  paint::Panel(cr, 0, 0, tables::kPanel.Width(), tables::kPanel.Height(), 3, kStoneDark);
  const int top = tables::kPanel.Height() - 17;
  DrawPixelText(cr, "SCORE", 34, top, label);
  DrawPixelText(cr, "BALL", 148, top, label);
  DrawPixelText(cr, "BM", 216, top, label);
  DrawPixelText(cr, "BT", 274, top, label);

  Art popup(tables::kPopup.Width(), tables::kPopup.Height());
  cr = popup.Cr();
  paint::Panel(cr, 0, 0, tables::kPopup.Width(), tables::kPopup.Height(), 5, kJadeDeep);
  const int h = tables::kPopup.Height();
  const auto at = [h](Point p) { return h - p.y - 12; };
  DrawPixelText(cr, "SCORE", 20, at(tables::kPopupScoreAt), label);
  DrawPixelText(cr, "BONUS", 20, at(tables::kPopupBonusAt), label);
  DrawPixelText(cr, "HITS", 20, at(tables::kPopupHitsAt) - 14, label);
  DrawPixelText(cr, "BT", 92, at(tables::kPopupBTAt) - 14, label);
  DrawPixelText(cr, "BM", 146, at(tables::kPopupBMAt) - 14, label);
  FontStyle digits;
  digits.height = 12;
  digits.colours = {ui::kWhite};
  return {stage.Shape(strip), stage.Shape(popup), PixelFont(digits)};
}

// An insert lit and unlit, kInsertSize square.
std::vector<Bitmap> Insert(StageWriter& stage, double degrees, Rgb colour) {
  std::vector<Bitmap> pictures;
  for (const bool lit : {true, false}) {
    Art art(snake::kInsertSize, snake::kInsertSize);
    const double c = snake::kInsertSize / 2.0;
    if (lit) paint::Glow(art.Cr(), c, c, c, colour, 0.6);
    Arrow(art.Cr(), c, c, degrees, lit ? Mix(colour, {255, 255, 255}, 0.5) : Scale(colour, 0.35));
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

}  // namespace

void BuildSnake(StageWriter& stage) {
  const Layout& l = TheLayout();
  stage.Palette().Cycle(kWater);
  snake::Art art;
  art.field = FieldPicture(stage, l);
  art.ball = Balls(stage);
  art.leftFlipper = Flippers(stage, true);
  art.rightFlipper = Flippers(stage, false);
  art.plunger = Plunger(stage);
  art.bumperWedges = Wedges(stage, l);
  art.slingshots = Rubbers(stage, l);
  art.egg = Eggs(stage);
  art.orbitGateClosed = Bar(stage, l.orbitGate);
  art.laneGateClosed = Bar(stage, l.laneGate);
  art.portal = Swirl(stage);
  art.portalDoorOpening = Door(stage, l, art.portalDoorClosed);
  art.lampOff = Lamp(stage, l.lamps.front(), false);
  art.lampOn = Lamp(stage, l.lamps.front(), true);
  art.panel = Panel(stage);
  for (const snake::Insert& insert : l.inserts) {
    art.inserts.push_back(Insert(stage, insert.degrees, insert.portal ? kGold : kJadeLight));
  }
  snake::Assemble(stage, art);
  // The water runs as long as the stage.
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kWaterTicks, StagePalette::kCycleFirst,
                              static_cast<int32_t>(kWater.size())),
            StageWriter::kBackground);
}

}  // namespace content
