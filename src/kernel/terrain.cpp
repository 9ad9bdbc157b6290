#include "kernel/terrain.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/bitmap.h"

REPORT_SOURCE("TERRAIN_");

REGISTER_STREAMABLE(Terrain);

namespace {

uint32_t CellsOver(int32_t length, uint32_t tile) {
  return length > 0 && tile > 0 ? (static_cast<uint32_t>(length) + tile - 1) / tile : 0;
}

}  // namespace

Terrain::Terrain(const Rect& rect, const Bitmap& tile)
    : GameView(rect), tiles(CellsOver(rect.Width(), tile.Width()), CellsOver(rect.Height(), tile.Height())) {
  if (tiles.Width() == 0 || tiles.Height() == 0) {
    return;
  }
  auto* shared = new Bitmap(tile);
  for (uint32_t i = 0; i < tiles.Width(); ++i) {
    for (uint32_t j = 0; j < tiles.Height(); ++j) {
      tiles.ItemRef(i, j) = shared;
    }
  }
}

Terrain::~Terrain() { tiles.FlushDestroy(); }

const Bitmap& Terrain::TileAt(int32_t column, int32_t row) const {
  return static_cast<const Bitmap&>(*tiles.At(static_cast<uint32_t>(column), static_cast<uint32_t>(row)));
}

bool Terrain::TilesUsable() const {
  for (uint32_t i = 0; i < tiles.Width(); ++i) {
    for (uint32_t j = 0; j < tiles.Height(); ++j) {
      if (dynamic_cast<const Bitmap*>(tiles.At(i, j)) == nullptr) {
        return false;
      }
    }
  }
  return true;
}

void Terrain::Draw(DrawTarget&) {
  if (usable) {
    DrawTarget::DrawTiles(0, 0, width, height, *this);
  }
}

void Terrain::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.OwnedMember(tiles, "tiles");
  // Drawing takes every cell as a picture: anything else is a broken file.
  if (!CHECK(TilesUsable())) {
    in.SetState(ObjectIO::HardFailure);
    usable = false;
  }
}

void Terrain::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Member(tiles, "tiles");
}

Terrain::Terrain(const Terrain& other)
    : GameView(other), tiles(other.tiles.Width(), other.tiles.Height()), usable(other.usable) {
  // Inside one copy, cells that share a handle share its copy too.
  for (uint32_t i = 0; i < tiles.Width(); ++i) {
    for (uint32_t j = 0; j < tiles.Height(); ++j) {
      tiles.ItemRef(i, j) = CloneObject(other.tiles.At(i, j));
    }
  }
}

Object* Terrain::Clone() const { return new Terrain(*this); }
