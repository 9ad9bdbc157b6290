#pragma once

// The foot of a table with the plunger lane on the right: the side walls and
// the lane's inner wall, the flippers between their inlane guides, the posts
// that part the inlanes from the outlanes, the slingshots above them and the
// drain below. A table adds the rest of its field above.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "tables/bumpers.h"
#include "tables/lane.h"

namespace content {
class StageWriter;
}

namespace content::tables {

// The field is symmetric about this line, but for the plunger lane.
inline constexpr int32_t kFieldMirror = 297;
Point Mirrored(Point p);
std::vector<Point> Mirrored(const std::vector<Point>& points);
// The slingshots above the inlanes, left then right: their bodies and their
// rubber faces towards the field.
void InlaneSlingshots(std::vector<std::vector<Point>>& bodies, std::vector<KickFace>& faces);

struct TableFoot {
  std::vector<std::vector<Point>> walls;  // side walls, the lane's wall, the posts
  std::vector<std::vector<Point>> rails;  // the inlane guides
  std::vector<KickFace> slingshots;       // left, right
  std::vector<std::vector<Point>> slingshotBodies;
  Point leftPivot;
  Point rightPivot;
  Rect drain;
};

// The foot of a field whose side walls rise to `wallTop` and whose lane
// wall ends at `laneTop`, below the top of the field by more than a ball;
// the post beside the right outlane rises to `rightPostTop`.
TableFoot MakeTableFoot(int32_t wallTop, int32_t laneTop, int32_t rightPostTop);

// The pictures of the foot's moving parts.
struct FootArt {
  std::vector<Bitmap> leftFlipper;   // one per pose
  std::vector<Bitmap> rightFlipper;  // one per pose
  std::vector<Bitmap> slingshots;    // left, right rubbers
  PlungerArt plunger;
};

struct KitColours;
// The foot's pictures in a table's colours.
FootArt FootPictures(StageWriter& stage, const TableFoot& foot, const KitColours& colours);

// Puts the foot on the stage: every wall and rail it holds (with those the
// table added), the slingshots scoring `slingshotScore`, the flippers, the
// plunger, and the drain, whose last ball leaves for `lostStage`.
void PlaceFoot(StageWriter& stage, const TableFoot& foot, const FootArt& art, int32_t slingshotScore,
               int32_t lostStage);

}  // namespace content::tables
