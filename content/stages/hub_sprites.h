#pragma once

// The citadel's characters, doorways, effects and lamps.

namespace content {
class StageWriter;
}

namespace content::hub {

struct Art;
struct Layout;

// Draws every picture of `art` but the field's and the kit's pieces.
void DrawSprites(StageWriter& stage, const Layout& layout, Art& art);

}  // namespace content::hub
