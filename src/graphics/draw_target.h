#pragma once

#include <cstdint>

#include "graphics/rect.h"
#include "graphics/region.h"

class Bitmap;
class BitmapFont;
class DrawContext;
class Painter;

// A drawing frame, usually on the caller's stack: its rectangle (absolute once
// pushed), the painter used inside it and the frame below.
struct Frame {
  Rect rect;
  Painter* painter = nullptr;
  Frame* previous = nullptr;
};

// A grid of equal tiles for DrawTiles.
class TileSource {
 public:
  virtual int32_t TileColumns() const = 0;
  virtual int32_t TileRows() const = 0;
  virtual const Bitmap& TileAt(int32_t column, int32_t row) const = 0;

 protected:
  ~TileSource() = default;
};

// One drawing pass: the dirty region cut into rectangles, each with its own block
// of the canvas. Every draw is clipped to the rectangles it meets and handed to
// the frame's painter piece by piece. There is one current target and frame.
class DrawTarget {
 public:
  struct RectNode {
    RectNode* previous;
    RectNode* next;
    Rect rect;
    int32_t offset;        // where its block starts in the canvas
    int32_t columnLength;  // rect height
    RectNode* chain;       // the pieces still to visit in a query
    uint32_t query;        // the last query that chained it
  };

  explicit DrawTarget(Region& region);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  RectNode* First() const { return first_; }
  uint32_t TotalBytes() const { return total_; }
  const Rect& BoundingBox() const { return bounds_; }
  const Rect& Clip() const { return clip_; }

  // Sets the box of the coming draw and visits its pieces; each sets the
  // painters' clip. False when there is no (further) piece.
  bool FirstPiece(const Rect& box);
  bool NextPiece();

  static DrawTarget* Current();
  static Frame* CurrentFrame();

  static void BeginDraw(Frame& frame, DrawTarget& target);
  static void PushFrame(Frame& frame);
  // Pushes only a frame that meets the target; its rectangle becomes the clip.
  static bool PushClippedFrame(Frame& frame);
  static Frame* PopFrame();
  static void ApplyContexts(DrawContext* first);

  static void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  static void DrawText(int32_t x, int32_t y, const char* text, const BitmapFont& font);
  static void DrawTiles(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TileSource& source);
  // Copies every rectangle's block to the screen (nothing when drawing went
  // straight to the screen).
  static void FlushToScreen();

 private:
  void Append(RectNode* node);
  bool SetPiece();

  Region& region_;
  RectNode* first_ = nullptr;
  RectNode* last_ = nullptr;
  RectNode* chain_ = nullptr;
  RectNode* piece_ = nullptr;
  uint32_t total_ = 0;
  Rect bounds_;
  Rect clip_;
  uint32_t query_ = 0;
};
