// The citadel's people and things: soldiers in crimson, a thief in green, a
// knight in plate, shields to knock down, forges, the well, the doorways of
// the keep, and the sparks and words that show what happened.

#include "stages/hub_sprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "stages/hub.h"
#include "stages/hub_layout.h"
#include "stages/hub_paint.h"

namespace content::hub {

namespace {

using Draw = std::function<void(cairo_t*)>;

// Runs `draw` before it returns and keeps no copy of it, so callers may pass lambdas that capture
// their locals by reference.
Bitmap Picture(StageWriter& stage, int w, int h, const Draw& draw) {
  // The namespace is needed: plain Art in here is the hub's own struct of finished pictures, not
  // the canvas.
  content::Art art(w, h);
  draw(art.Cr());
  return stage.Shape(art);
}

// The same drawing facing the other way.
Draw Mirror(int w, Draw draw) {
  // Captures by value, because the returned drawing outlives this call. The turn maps x to w - x:
  // on a soldier 14 wide, the pike at 12.5 lands at 1.5.
  return [w, draw](cairo_t* cr) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    draw(cr);
  };
}

// Tipped over about the middle of its feet, then lying.
Draw Toppled(int w, int h, double degrees, Draw draw) {
  return [=](cairo_t* cr) {
    // Cairo applies the last of these to the drawing first: the feet's middle goes to the origin,
    // the figure turns there, then it is put back. With y growing downwards, positive degrees tip
    // it to the right.
    cairo_translate(cr, w / 2.0, h);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_translate(cr, -w / 2.0, -h);
    draw(cr);
  };
}

// Five soft glows, 72 degrees apart on a ring a little wider than tall. Each is larger than the
// ring itself, so they run together into one cloud.
void Puff(cairo_t* cr, double cx, double cy, double r, double alpha) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    paint::Glow(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.4 * std::sin(a), r * 0.7, {200, 196, 190}, alpha);
  }
}

// Half the shorter side as corner radius gives a pill lying along the longer side, and a round
// ball when both sides are equal, as with the soldier's 9 by 9 tunic.
void Blob(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark) {
  paint::RoundedRect(cr, x, y, w, h, std::min(w, h) / 2);
  paint::LitGradient(cr, x, y, w, h, light, dark);
  paint::FillOutlined(cr, kInk);
}

// A pikeman: kettle helmet, crimson tunic, pike held upright.
Draw SoldierPose(int step) {
  // Only whether `step` is odd or even counts. On odd steps the body sinks one pixel while the
  // boots stay on the picture's bottom line and the pike keeps still, so he seems to march and not
  // to hover.
  return [step](cairo_t* cr) {
    const double bob = step % 2 ? 1 : 0;
    // Legs, apart or together.
    cairo_set_line_width(cr, 2);
    paint::Colour(cr, kWoodDark);
    cairo_move_to(cr, 5, 16 + bob);
    // The feet stand 7 pixels apart on even steps (3 and 10) and 5 apart on odd ones (4 and 9).
    cairo_line_to(cr, step % 2 ? 4 : 3, 22);
    cairo_move_to(cr, 8, 16 + bob);
    cairo_line_to(cr, step % 2 ? 9 : 10, 22);
    cairo_stroke(cr);
    // The pike.
    cairo_set_line_width(cr, 1);
    paint::Colour(cr, kWood);
    // Drawn before the arm, so that the hand, which reaches from 9 to 13, closes over the shaft at
    // 12.5.
    cairo_move_to(cr, 12.5, 3);
    cairo_line_to(cr, 12.5, 21);
    cairo_stroke(cr);
    cairo_move_to(cr, 12.5, 0);
    cairo_line_to(cr, 14, 4);
    cairo_line_to(cr, 11, 4);
    cairo_close_path(cr);
    paint::Colour(cr, kSteel);
    cairo_fill(cr);
    // Tunic with a gold belt, arm to the pike.
    Blob(cr, 2, 8 + bob, 9, 9, {230, 70, 80}, kCrimsonDark);
    cairo_rectangle(cr, 2.5, 13 + bob, 8, 1.5);
    paint::Colour(cr, kGold);
    cairo_fill(cr);
    Blob(cr, 9, 10 + bob, 4, 3, {240, 200, 170}, {150, 100, 80});
    // Face and helmet.
    Blob(cr, 4, 4 + bob, 6, 5, {246, 206, 176}, {160, 110, 84});
    // With y growing downwards, the arc from pi to two pi runs over the top and makes the dome.
    // The two lines after it reach out to 12 and 2, past the dome's ends, for the brim.
    cairo_arc(cr, 7, 5 + bob, 4.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, 12, 5 + bob);
    cairo_line_to(cr, 2, 5 + bob);
    cairo_close_path(cr);
    paint::LitGradient(cr, 2, 1, 10, 5, {240, 244, 250}, kSteelDark);
    paint::FillOutlined(cr, kInk);
  };
}

// The thief: hooded, cloaked in green, a sack of loot over his shoulder.
Draw ThiefPose(int step) {
  return [step](cairo_t* cr) {
    // The sway moves the cloak's curves and the sack but neither the tip of the hood nor the hem,
    // so the cloth stirs while the thief stays on his spot.
    const double sway = step % 2 ? 0.8 : -0.4;
    cairo_move_to(cr, 7, 1);
    cairo_curve_to(cr, 12 + sway, 4, 13 + sway, 14, 13, 20);
    cairo_line_to(cr, 1, 20);
    cairo_curve_to(cr, 1 + sway, 14, 2, 4, 7, 1);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, 14, 20, {80, 150, 96}, {14, 40, 24});
    paint::FillOutlined(cr, kInk);
    // The face in the hood's shadow, two eyes catching the light.
    cairo_arc(cr, 7, 6, 3, 0, 2 * M_PI);
    paint::Colour(cr, {20, 16, 14});
    cairo_fill(cr);
    for (const double x : {5.8, 8.2}) {
      cairo_rectangle(cr, x - 0.5, 5.5, 1, 1);
      paint::Colour(cr, {255, 240, 160});
      cairo_fill(cr);
    }
    // Comes after the cloak so that the sack hangs in front of it.
    cairo_arc(cr, 11.5 + sway, 11, 3, 0, 2 * M_PI);
    paint::RadialGradient(cr, 10.5, 10, 4, {230, 200, 140}, {120, 86, 40});
    paint::FillOutlined(cr, kInk);
  };
}

// The knight: plate armour, a red plume, a kite shield with the jade rose.
Draw KnightPose(int step) {
  return [step](cairo_t* cr) {
    // The legs, body and helm are the same in both steps. Just the plume and the shield shift by a
    // pixel, so he seems to stir without lifting a foot.
    const double plume = step % 2 ? 1 : 0;
    cairo_set_line_width(cr, 3);
    paint::Colour(cr, kSteelDark);
    cairo_move_to(cr, 7, 20);
    cairo_line_to(cr, 6, 28);
    cairo_move_to(cr, 13, 20);
    cairo_line_to(cr, 14, 28);
    cairo_stroke(cr);
    // Covers the top two pixels of the legs, which start at 20 while the plate ends at 22. Drawn
    // the other way round, the legs would show in front of it.
    Blob(cr, 3, 10, 14, 12, {246, 248, 255}, kSteelDark);
    // The helm and its plume.
    cairo_move_to(cr, 10, 0);
    cairo_curve_to(cr, 13 + plume, 0, 15 + plume, 3, 14 + plume, 6);
    cairo_line_to(cr, 10, 4);
    cairo_close_path(cr);
    paint::Colour(cr, kCrimson);
    paint::FillOutlined(cr, kInk);
    // Hides the root of the plume, which has to be painted before the helm.
    paint::RoundedRect(cr, 6, 2, 8, 9, 3);
    paint::LitGradient(cr, 6, 2, 8, 9, {250, 252, 255}, kSteelDark);
    paint::FillOutlined(cr, kInk);
    cairo_rectangle(cr, 7, 6, 6, 1);
    paint::Colour(cr, kInk);
    cairo_fill(cr);
    // The shield in front.
    const double sx = step % 2 ? 1 : 0;
    cairo_move_to(cr, 1 + sx, 12);
    cairo_line_to(cr, 11 + sx, 12);
    cairo_line_to(cr, 11 + sx, 19);
    cairo_line_to(cr, 6 + sx, 25);
    cairo_line_to(cr, 1 + sx, 19);
    cairo_close_path(cr);
    paint::LitGradient(cr, 1, 12, 10, 13, {60, 200, 150}, kJadeDeep);
    paint::FillOutlined(cr, kInk);
    cairo_arc(cr, 6 + sx, 17, 2, 0, 2 * M_PI);
    paint::Colour(cr, kGold);
    cairo_fill(cr);
  };
}

// Builds one enemy's pictures from a pose that is asked for step 0 and step 1. `right` gets both
// steps; `left` gets their mirror images when `turns` is set and otherwise stays empty. `fall`
// holds three pictures either way: three clouds for one who vanishes, or two of toppling and a
// last puff.
EnemyArt Enemy(StageWriter& stage, Point size, const std::function<Draw(int)>& pose, bool turns, bool vanishes) {
  EnemyArt art;
  for (int step = 0; step < 2; ++step) {
    art.right.push_back(Picture(stage, size.x, size.y, pose(step)));
    if (turns) art.left.push_back(Picture(stage, size.x, size.y, Mirror(size.x, pose(step))));
  }
  if (vanishes) {
    // The cloud grows, thins and rises with r: its strength goes 0.65, 0.55, 0.45, and its centre
    // is always r above the feet, so it swells up from the ground.
    for (const double r : {5.0, 7.0, 9.0}) {
      art.fall.push_back(
          Picture(stage, size.x, size.y, [&, r](cairo_t* cr) { Puff(cr, size.x / 2.0, size.y - r, r, 0.9 - r / 20); }));
    }
    return art;
  }
  // Both falling pictures start from the first step's pose, so the legs do not change while he
  // goes down.
  for (const double degrees : {35.0, 80.0}) {
    art.fall.push_back(Picture(stage, size.x, size.y, Toppled(size.x, size.y, degrees, pose(0))));
  }
  art.fall.push_back(Picture(stage, size.x, size.y, [&](cairo_t* cr) { Puff(cr, size.x / 2.0, size.y - 4, 6, 0.6); }));
  return art;
}

// A shield on a post: crimson field, gold rim, a jade chevron.
std::vector<Bitmap> Target(StageWriter& stage) {
  const Point s = kTargetSize;
  // A maker of drawings: each squash gives its own closure, which holds copies of the size and the
  // squash.
  const auto shield = [s](double squash) {
    return [s, squash](cairo_t* cr) {
      // The post stands outside the saved state below, so it keeps its height while the shield
      // folds.
      cairo_rectangle(cr, s.x / 2.0 - 1, s.y - 4, 2, 4);
      paint::Colour(cr, kWoodDark);
      cairo_fill(cr);
      cairo_save(cr);
      // Squashes the shield towards its lower tip at s.y - 3, which is 15 here, so it sinks and
      // does not shrink to the middle. At 0.25 its top edge moves from 0.5 down to about 11.4.
      cairo_translate(cr, 0, s.y - 3);
      cairo_scale(cr, 1, squash);
      cairo_translate(cr, 0, -(s.y - 3));
      cairo_move_to(cr, 8, 0.5);
      cairo_line_to(cr, 15.5, 4.5);
      cairo_line_to(cr, 15.5, 10);
      cairo_curve_to(cr, 15.5, 13, 11, 15, 8, 15);
      cairo_curve_to(cr, 5, 15, 0.5, 13, 0.5, 10);
      cairo_line_to(cr, 0.5, 4.5);
      cairo_close_path(cr);
      paint::LitGradient(cr, 0, 0, 16, 15, {236, 80, 86}, kCrimsonDark);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      paint::Colour(cr, kGold);
      cairo_stroke(cr);
      cairo_move_to(cr, 3, 10);
      cairo_line_to(cr, 8, 6);
      cairo_line_to(cr, 13, 10);
      cairo_set_line_width(cr, 2);
      paint::Colour(cr, kJadeLight);
      cairo_stroke(cr);
      cairo_restore(cr);
    };
  };
  std::vector<Bitmap> frames;
  // In order of falling: upright first, then two sinking ones, with the puff added last.
  for (const double squash : {1.0, 0.6, 0.25}) frames.push_back(Picture(stage, s.x, s.y, shield(squash)));
  frames.push_back(Picture(stage, s.x, s.y, [&](cairo_t* cr) { Puff(cr, s.x / 2.0, s.y - 4, 5, 0.5); }));
  return frames;
}

// A forge: a domed kiln of brick with its fire showing through the mouth;
// the last picture flares up.
std::vector<Bitmap> Forge(StageWriter& stage, const Rect& r) {
  const int w = r.Width();
  const int h = r.Height();
  const auto kiln = [w, h](double heat, bool flare) {
    return [=](cairo_t* cr) {
      // Painted first, so the kiln covers its middle and the light shows just around the dome.
      if (flare) paint::Glow(cr, w / 2.0, h / 2.0, w / 2.0, {255, 200, 90}, 0.8);
      cairo_move_to(cr, 0.5, h - 0.5);
      cairo_line_to(cr, 0.5, h / 2.0);
      cairo_curve_to(cr, 0.5, 2, w / 4.0, 0.5, w / 2.0, 0.5);
      cairo_curve_to(cr, w * 0.75, 0.5, w - 0.5, 2, w - 0.5, h / 2.0);
      cairo_line_to(cr, w - 0.5, h - 0.5);
      cairo_close_path(cr);
      paint::LitGradient(cr, 0, 0, w, h, {170, 100, 80}, {50, 24, 20});
      paint::FillOutlined(cr, kInk);
      // Courses of brick.
      cairo_set_line_width(cr, 0.8);
      paint::Colour(cr, {40, 18, 14}, 0.8);
      for (double y = 5; y < h; y += 4) {
        cairo_move_to(cr, 2, y);
        cairo_line_to(cr, w - 2, y);
      }
      cairo_stroke(cr);
      // The mouth and its fire.
      cairo_move_to(cr, w / 2.0 - 6, h - 1);
      cairo_line_to(cr, w / 2.0 - 6, h - 6);
      // The arch has its centre 6 above the bottom and a radius of 6, so the mouth is 12 wide
      // whatever the size of the forge.
      cairo_arc(cr, w / 2.0, h - 6, 6, M_PI, 2 * M_PI);
      cairo_line_to(cr, w / 2.0 + 6, h - 1);
      cairo_close_path(cr);
      // `heat` runs from 0 to 1 and turns the fire's centre from orange to nearly white.
      paint::RadialGradient(cr, w / 2.0, h - 2, 9, Mix({255, 160, 40}, {255, 250, 200}, heat), {120, 20, 0});
      paint::FillOutlined(cr, kInk);
      if (flare) {
        for (const double x : {w / 2.0 - 4, w / 2.0 + 1, w / 2.0 + 5}) {
          cairo_move_to(cr, x - 2, 3);
          cairo_curve_to(cr, x - 2, 0, x, -1, x, -1);
          cairo_curve_to(cr, x, 1, x + 2, 1, x + 2, 3);
          paint::Colour(cr, {255, 220, 120});
          cairo_fill(cr);
        }
      }
    };
  };
  std::vector<Bitmap> frames;
  // The heats go up and come back by the same step, so these four can be played round and round
  // without a jump; the flare follows as the fifth picture.
  for (const double heat : {0.1, 0.45, 0.8, 0.45}) frames.push_back(Picture(stage, w, h, kiln(heat, false)));
  frames.push_back(Picture(stage, w, h, kiln(1.0, true)));
  return frames;
}

// Needs at least two frames, since progress is f / (frames - 1), and at least one colour, since
// rays take theirs by remainder.
std::vector<Bitmap> Burst(StageWriter& stage, int size, const std::vector<Rgb>& colours, int frames, int rays) {
  std::vector<Bitmap> pictures;
  for (int f = 0; f < frames; ++f) {
    // The ring opens from 0.3 of the half size to all of it. For 24 pixels and 4 frames that is
    // 3.6, 6.4, 9.2 and 12, while the fade drops from 1.0 to 0.3.
    const double reach = size / 2.0 * (0.3 + 0.7 * f / (frames - 1));
    const double fade = 1.0 - 0.7 * f / (frames - 1);
    pictures.push_back(Picture(stage, size, size, [&](cairo_t* cr) {
      const double c = size / 2.0;
      if (f == 0) paint::Glow(cr, c, c, size / 3.0, {255, 255, 230}, 0.9);
      for (int i = 0; i < rays; ++i) {
        // The added 0.15 radians a frame gives the sparks a slight spin as they fly out.
        const double a = i * 2 * M_PI / rays + f * 0.15;
        const Rgb colour = colours[i % colours.size()];
        paint::Glow(cr, c + reach * std::cos(a), c + reach * std::sin(a), 2.2, colour, fade);
        // A smaller, fainter spark follows on the same ray at 0.6 of the distance, like a tail.
        paint::Glow(cr, c + reach * 0.6 * std::cos(a), c + reach * 0.6 * std::sin(a), 1.4, colour, fade * 0.7);
      }
    }));
  }
  return pictures;
}

// The well: a vortex of violet light turning in a stone ring.
std::vector<Bitmap> Vortex(StageWriter& stage, const Rect& r) {
  const int w = r.Width();
  const int h = r.Height();
  std::vector<Bitmap> frames;
  // Each frame turns the arms by 30 degrees. Three arms look the same after 120, so a fifth frame
  // would equal the first and the four close into a loop. A change to the number of frames or arms
  // needs a new step.
  for (int f = 0; f < 4; ++f) {
    frames.push_back(Picture(stage, w, h, [&](cairo_t* cr) {
      cairo_save(cr);
      cairo_translate(cr, w / 2.0, h / 2.0 + 1);
      cairo_scale(cr, w / 2.0 - 0.5, h / 2.0 - 0.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // The scale is dropped before painting but the path keeps its oval shape. Stroked under the
      // scale, the outline would be stretched as well.
      cairo_restore(cr);
      paint::RadialGradient(cr, w / 2.0, h / 2.0, w / 2.0, {240, 200, 255}, {40, 10, 70});
      paint::FillOutlined(cr, kInk);
      cairo_set_line_width(cr, 1.2);
      for (int arm = 0; arm < 3; ++arm) {
        const double a0 = f * M_PI / 6 + arm * 2 * M_PI / 3;
        // With no current point, the first cairo_line_to just sets the start. Without this, an arm
        // could be joined to what was drawn before.
        cairo_new_path(cr);
        for (int k = 0; k <= 10; ++k) {
          const double a = a0 + k * 0.4;
          const double rr = 1 + k * 0.9;
          cairo_line_to(cr, w / 2.0 + rr * std::cos(a), h / 2.0 + 1 + rr * 0.55 * std::sin(a));
        }
        paint::Colour(cr, {255, 230, 255}, 0.8);
        cairo_stroke(cr);
      }
    }));
  }
  return frames;
}

// The well's iron lid: a grate that slopes down from the lane's wall (its
// outline's shape), or folded back to its hinge.
Bitmap Lid(StageWriter& stage, const Rect& r, bool open) {
  const int w = r.Width();
  const int h = r.Height();
  // The upper edge in picture coordinates: two thirds of the way down at the left wall, 0 at the
  // right. For a lid 30 tall that is 20 at the left and 10 in the middle.
  const auto top = [&](double x) { return h * 2.0 / 3.0 * (1.0 - x / w); };
  return Picture(stage, w, h, [&](cairo_t* cr) {
    // The folded lid keeps the picture's full size and fills a thin strip at its bottom, so both
    // states can be placed by the same rectangle.
    if (open) {
      cairo_rectangle(cr, 0.5, h - 3.5, w - 1, 3);
      paint::LitGradient(cr, 0, h - 4, w, 4, kSteel, kSteelDark);
      paint::FillOutlined(cr, kInk);
      return;
    }
    cairo_move_to(cr, 0.5, h - 0.5);
    cairo_line_to(cr, 0.5, top(0) + 0.5);
    cairo_line_to(cr, w - 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, w, h, {150, 160, 178}, {30, 32, 44});
    paint::FillOutlined(cr, kInk);
    cairo_set_line_width(cr, 1);
    paint::Colour(cr, {14, 12, 20});
    for (double x = 5; x < w - 3; x += 4.5) {
      // Each bar starts 3 pixels below the slope at its own x, so the grate follows the lid's
      // edge.
      cairo_move_to(cr, x, top(x) + 3);
      cairo_line_to(cr, x, h - 2);
    }
    cairo_stroke(cr);
    for (const double x : {3.0, w - 3.0}) {
      cairo_arc(cr, x, h - 3, 1.2, 0, 2 * M_PI);
      paint::Colour(cr, kGold);
      cairo_fill(cr);
    }
  });
}

void StarAt(cairo_t* cr, double cx, double cy, double r, bool lit) {
  if (lit) paint::Glow(cr, cx, cy, r * 2.2, {170, 255, 210}, 0.6);
  paint::StarPath(cr, cx, cy, r, r * 0.45, 5);
  paint::RadialGradient(cr, cx - 1, cy - 1, r * 1.4, lit ? Rgb{250, 255, 240} : Rgb{40, 90, 70},
                        lit ? kJade : kJadeDeep);
  paint::FillOutlined(cr, kInk);
}

// The row of stars with the first `lit` of them lit; unlit ones are painted
// on the floor, so only lit ones are drawn here.
Bitmap StarRow(StageWriter& stage, const Layout& l, int lit) {
  const Rect row = l.starRow;
  return Picture(stage, row.Width(), row.Height(), [&](cairo_t* cr) {
    // The layout's y grows upwards and the picture's downwards, hence y1 minus the star's y: a
    // star 6 below the row's top edge is drawn at 6. `lit` must not exceed the number of stars in
    // the layout.
    for (int i = 0; i < lit; ++i) StarAt(cr, l.stars[i].x - row.x0, row.y1 - l.stars[i].y, 5, true);
  });
}

Bitmap Kicker(StageWriter& stage, const Rect& r, double glow) {
  const int w = r.Width();
  const int h = r.Height();
  return Picture(stage, w, h, [&](cairo_t* cr) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 0.5, 0, 2 * M_PI);
    // `glow` blends the dish evenly from dark to bright, but the star on it has two states and
    // switches above 0.5.
    paint::RadialGradient(cr, w / 2.0 - 2, h / 2.0 - 2, w / 2.0 + 2, Mix({50, 70, 60}, {255, 255, 230}, glow),
                          Mix(kJadeDeep, kJade, glow));
    paint::FillOutlined(cr, kInk);
    StarAt(cr, w / 2.0, h / 2.0 + 0.5, 4.5, glow > 0.5);
  });
}

Bitmap Lamp(StageWriter& stage, bool lit) {
  constexpr int s = kLampSize;
  return Picture(stage, s, s, [&](cairo_t* cr) {
    cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 0.5, 0, 2 * M_PI);
    paint::RadialGradient(cr, 2.5, 2.5, s, lit ? Rgb{255, 250, 210} : Rgb{90, 50, 20}, lit ? kGold : kGoldDark);
    paint::FillOutlined(cr, kInk);
  });
}

// The three lamps over a doorway's arch in a picture of its frame: dark
// ones (lit < 0), or only the `lit` that shine.
void DoorLamps(cairo_t* cr, const hub::Doorway& d, Rgb glow, int lit) {
  const double side = d.niche.x0 - d.frame.x0;
  // The height of the stones above the niche, taking niche and frame to end at the same bottom
  // line. A frame 60 tall with a niche of 36 gives 24, which puts the lamps at 6 from the top.
  const double back = d.frame.Height() - d.niche.Height();
  // Zero counts as dark too: Doorway passes 0 and gets all three unlit lamps.
  for (int i = 0; i < (lit > 0 ? lit : 3); ++i) {
    // The offsets are -9, 0 and 9, so the lamps fill from the left: one lit lamp is the left one,
    // not the middle.
    const double x = side + d.niche.Width() / 2.0 + (i - 1) * 9;
    const double y = back - 18;
    if (lit > 0) paint::Glow(cr, x, y, 6, glow, 0.7);
    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
    paint::RadialGradient(cr, x - 1, y - 1, 4, lit > 0 ? Rgb{255, 255, 235} : Scale(glow, 0.3),
                          lit > 0 ? glow : Scale(glow, 0.15));
    paint::FillOutlined(cr, kInk);
  }
}

// A doorway: a pointed arch round a passage into the keep, a door at its
// end, three dark lamps over it. `open` from 0 (shut) to 1 (swung in);
// `swirl` the turn of the portal's light, or -1 for none.
Bitmap Doorway(StageWriter& stage, const hub::Doorway& d, Rgb glow, double open, int swirl) {
  // This function shares its name with the layout's struct, which is why the type is spelled
  // hub::Doorway here.
  const Rect f = d.frame;
  const int w = f.Width();
  const int h = f.Height();
  const double side = d.niche.x0 - f.x0;
  const double nw = d.niche.Width();
  const double depth = d.niche.Height();
  return Picture(stage, w, h, [&](cairo_t* cr) {
    const double sill = h;
    const double back = h - depth;
    // The arch's stones, round the passage's mouth and over its back.
    cairo_move_to(cr, side - 4, sill);
    // One closed outline: up the outer left side, over the point and down the right, then back
    // along the passage's edge. That leaves the passage itself out of the fill.
    cairo_line_to(cr, side - 4, back + 2);
    cairo_curve_to(cr, side - 4, back - 6, side + nw / 2 - 4, back - 10, side + nw / 2, back - 12);
    cairo_curve_to(cr, side + nw / 2 + 4, back - 10, side + nw + 4, back - 6, side + nw + 4, back + 2);
    cairo_line_to(cr, side + nw + 4, sill);
    cairo_line_to(cr, side + nw, sill);
    cairo_line_to(cr, side + nw, back);
    cairo_line_to(cr, side, back);
    cairo_line_to(cr, side, sill);
    cairo_close_path(cr);
    paint::LitGradient(cr, side - 4, back - 12, nw + 8, depth + 12, {236, 214, 176}, kSandDark);
    paint::FillOutlined(cr, kInk);
    // The passage, darker deeper in.
    cairo_rectangle(cr, side, back, nw, depth);
    paint::VerticalGradient(cr, back, {16, 12, 20}, sill, {70, 56, 50});
    cairo_fill(cr);
    // A portal that swirls takes the door's place, so `open` has no effect in this branch.
    if (swirl >= 0) {
      cairo_rectangle(cr, side, back, nw, depth);
      paint::VerticalGradient(cr, back, Mix(glow, {255, 255, 255}, 0.5), sill, Scale(glow, 0.25));
      cairo_fill(cr);
      cairo_save(cr);
      // The arms reach up to 16 pixels sideways and 21 up or down, so the clip keeps them off the
      // stones. The restore after the loop lifts it again for the lamps.
      cairo_rectangle(cr, side, back, nw, depth);
      cairo_clip(cr);
      cairo_set_line_width(cr, 1.5);
      for (int arm = 0; arm < 3; ++arm) {
        const double a0 = swirl * M_PI / 5 + arm * 2 * M_PI / 3;
        cairo_new_path(cr);
        for (int k = 0; k <= 14; ++k) {
          const double a = a0 + k * 0.45;
          const double rr = 1 + k * 1.1;
          cairo_line_to(cr, side + nw / 2 + rr * std::cos(a), back + 14 + rr * 1.3 * std::sin(a));
        }
        paint::Colour(cr, Mix(glow, {255, 255, 255}, 0.7), 0.85);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
    } else {
      // The door at the back, swung in by `open`.
      const double dw = nw * (1.0 - 0.8 * open);
      // The door keeps its left edge and narrows to a fifth of the passage when fully open: for 40
      // pixels, from 40 to 8. The portal's colour goes behind it first and shows in the gap.
      if (open > 0) {
        cairo_rectangle(cr, side, back, nw, 16);
        paint::Colour(cr, glow);
        cairo_fill(cr);
      }
      cairo_rectangle(cr, side + 1, back, dw - 2, 16);
      paint::LitGradient(cr, side, back, dw, 16, {170, 110, 60}, kWoodDark);
      paint::FillOutlined(cr, kInk);
      for (const double y : {back + 4, back + 11}) {
        cairo_rectangle(cr, side + 1, y, dw - 2, 1.5);
        paint::Colour(cr, kSteelDark);
        cairo_fill(cr);
      }
    }
    DoorLamps(cr, d, glow, 0);
  });
}

// The doorway's lamps over its arch, `lit` of them shining: dark, they are
// part of the doorway's picture; lit, they show over it.
Bitmap LitLamps(StageWriter& stage, const hub::Doorway& d, Rgb glow, int lit) {
  return Picture(stage, d.frame.Width(), d.frame.Height(), [&](cairo_t* cr) { DoorLamps(cr, d, glow, lit); });
}

// Each picture covers the whole frame, so all of them can be placed at the same spot. The lit
// lamps are see-through elsewhere and go over a doorway, with the picture for n lamps at index n -
// 1.
DoorwayArt DoorwayPictures(StageWriter& stage, const hub::Doorway& d, Rgb glow) {
  DoorwayArt art;
  art.closed = Doorway(stage, d, glow, 0.0, -1);
  for (int lit = 1; lit <= 3; ++lit) art.lamps.push_back(LitLamps(stage, d, glow, lit));
  for (const double open : {0.35, 0.7, 1.0}) art.opening.push_back(Doorway(stage, d, glow, open, -1));
  for (int turn = 0; turn < 6; ++turn) art.swirl.push_back(Doorway(stage, d, glow, 1.0, turn));
  return art;
}

std::vector<Bitmap> ExtraBallWords(StageWriter& stage) {
  std::vector<Bitmap> frames;
  // Even and odd frames differ in colour alone, jade and gold in turn, so the twelve pictures make
  // six blinks.
  for (int f = 0; f < 12; ++f) {
    frames.push_back(Picture(stage, 100, 30, [&](cairo_t* cr) {
      paint::TitleStyle style;
      style.size = 15;
      style.top = f % 2 ? Rgb{255, 255, 220} : kJadeLight;
      style.bottom = f % 2 ? kGold : kJade;
      style.shadow = 2;
      paint::TitleCentred(cr, "EXTRA BALL", 50, 21, style);
    }));
  }
  return frames;
}

}  // namespace

// Fills `art` in place. The stars are appended while the other pictures are assigned, so call it
// once for each Art: a second call would leave twelve star rows.
void DrawSprites(StageWriter& stage, const Layout& l, Art& art) {
  // The flags are `turns`, then `vanishes`: the soldier alone gets pictures facing left, and the
  // thief alone goes up in smoke.
  art.soldier = Enemy(stage, kSoldierSize, SoldierPose, true, false);
  art.thief = Enemy(stage, kThiefSize, ThiefPose, false, true);
  art.knight = Enemy(stage, kKnightSize, KnightPose, false, false);
  art.target = Target(stage);
  // Sized from the left forge; the right one's rectangle is not looked at, so it has to be the
  // same size if it is to show these pictures.
  art.forge = Forge(stage, l.leftForge);
  art.sparks = Burst(stage, 24, {{255, 220, 120}, {255, 150, 50}, {255, 255, 220}}, 4, 10);
  art.fireworks = Burst(stage, 40, {{255, 90, 90}, {120, 255, 180}, {255, 230, 120}, {170, 190, 255}}, 6, 16);
  art.teleporter = Vortex(stage, l.teleporter);
  art.lidClosed = Lid(stage, l.well, false);
  art.lidOpen = Lid(stage, l.well, true);
  art.kickerDark = Kicker(stage, l.extraBall, 0.0);
  // Both glows lie above 0.5, so the star stays lit while the dish pulses.
  art.kickerLit = {Kicker(stage, l.extraBall, 1.0), Kicker(stage, l.extraBall, 0.7)};
  // The row with n stars lit is at index n - 1, and the layout must hold at least six stars.
  for (int lit = 1; lit <= 6; ++lit) art.stars.push_back(StarRow(stage, l, lit));
  art.dragon = DoorwayPictures(stage, l.dragon, {255, 110, 40});
  art.boss = DoorwayPictures(stage, l.boss, {120, 255, 170});
  art.ghost = DoorwayPictures(stage, l.ghost, {170, 220, 255});
  art.extraBall = ExtraBallWords(stage);
  art.lampOff = Lamp(stage, false);
  art.lampOn = Lamp(stage, true);
}

}  // namespace content::hub
