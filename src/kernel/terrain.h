#pragma once

#include "foundation/matrices.h"
#include "graphics/draw_target.h"
#include "kernel/game_view.h"

class Bitmap;

// A background of equal tiles; cell (i, j) covers (i · tile width, j · tile
// height) of the view. Cells may share one Bitmap handle.
class Terrain : public GameView, private TileSource {
 public:
  explicit Terrain(StreamableInit init) : GameView(init), tiles_(init) {}
  // Fills the area with one picture.
  Terrain(const Rect& rect, const Bitmap& tile);
  Terrain(const Terrain& other);
  Terrain& operator=(const Terrain&) = delete;
  ~Terrain() override;

  void Draw(DrawTarget& pass) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  int32_t Columns() const { return static_cast<int32_t>(tiles_.Width()); }
  int32_t Rows() const { return static_cast<int32_t>(tiles_.Height()); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t TileColumns() const override { return Columns(); }
  int32_t TileRows() const override { return Rows(); }
  const Bitmap& TileAt(int32_t column, int32_t row) const override;
  bool TilesUsable() const;

  Matrices tiles_;
  // False after a read that left something other than pictures in the cells.
  bool usable_ = true;
};
