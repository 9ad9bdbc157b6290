/*
 * Covers a view with a grid of tile pictures and hands them out one cell at a time. The grid is
 * filled from a single picture, read from a stream or cloned from another terrain. Drawing passes
 * the view itself as the tile source, and is skipped once a read has found a cell that is not a
 * picture.
 */
#include "kernel/terrain.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/bitmap.h"

REPORT_SOURCE("TERRAIN_");

REGISTER_STREAMABLE(Terrain);

namespace {

uint32_t CellsOver(int32_t length, uint32_t tile) {
  // Rounds up so that a partly covered cell counts: 100 pixels over 32-pixel tiles give 131 / 32 =
  // 4 cells. A length or tile size of zero gives none.
  return length > 0 && tile > 0 ? (static_cast<uint32_t>(length) + tile - 1) / tile : 0;
}

}  // namespace

Terrain::Terrain(const Rect& rect, const Bitmap& tile)
    : GameView(rect), tiles_(CellsOver(rect.Width(), tile.Width()), CellsOver(rect.Height(), tile.Height())) {
  // Without cells nothing would hold the shared bitmap, so none is made.
  if (tiles_.Width() == 0 || tiles_.Height() == 0) {
    return;
  }
  auto* shared = new Bitmap(tile);
  for (uint32_t i = 0; i < tiles_.Width(); ++i) {
    for (uint32_t j = 0; j < tiles_.Height(); ++j) {
      tiles_.ItemRef(i, j) = shared;
    }
  }
}

Terrain::~Terrain() { tiles_.FlushDestroy(); }

const Bitmap& Terrain::TileAt(int32_t column, int32_t row) const {
  // The unchecked cast relies on TilesUsable having accepted the cells after a read.
  return static_cast<const Bitmap&>(*tiles_.At(static_cast<uint32_t>(column), static_cast<uint32_t>(row)));
}

// A null cell fails the cast as well, while a grid without cells passes.
bool Terrain::TilesUsable() const {
  for (uint32_t i = 0; i < tiles_.Width(); ++i) {
    for (uint32_t j = 0; j < tiles_.Height(); ++j) {
      if (dynamic_cast<const Bitmap*>(tiles_.At(i, j)) == nullptr) {
        return false;
      }
    }
  }
  return true;
}

void Terrain::Draw(DrawTarget&) {
  if (usable_) {
    DrawTarget::DrawTiles(0, 0, width_, height_, *this);
  }
}

template <class Self, class IO>
void Terrain::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.OwnedMember(self.tiles_, "tiles");
}

void Terrain::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // Drawing takes every cell as a picture: anything else is a broken file.
  if (!CHECK(TilesUsable())) {
    in.SetState(ObjectIO::HardFailure);
    usable_ = false;
  }
}

void Terrain::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Terrain::Terrain(const Terrain& other)
    : GameView(other), tiles_(other.tiles_.Width(), other.tiles_.Height()), usable_(other.usable_) {
  // Inside one copy, cells that share a handle share its copy too.
  for (uint32_t i = 0; i < tiles_.Width(); ++i) {
    for (uint32_t j = 0; j < tiles_.Height(); ++j) {
      tiles_.ItemRef(i, j) = CloneObject(other.tiles_.At(i, j));
    }
  }
}

Object* Terrain::Clone() const { return new Terrain(*this); }
