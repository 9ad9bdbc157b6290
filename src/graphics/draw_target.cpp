/*
 * Runs a drawing pass over the rectangles that the constructor cuts from a region. BeginDraw picks
 * canvas or screen, pushed frames shift the origin and inherit the painter, and each draw loops
 * over FirstPiece and NextPiece, which set the clip that the painters read. FlushToScreen then
 * copies the canvas blocks out, and needs a frame of the pass to be current still. Target, frame
 * and clip are shared by all callers, so passes and piece loops must not be interleaved.
 */
#include "graphics/draw_target.h"

#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "graphics/buffer_medium.h"
#include "graphics/buffer_painter.h"
#include "graphics/draw_context.h"
#include "graphics/free_list_pool.h"
#include "graphics/painter.h"
#include "graphics/video_medium.h"
#include "graphics/video_painter.h"

namespace {

using RectNode = DrawTarget::RectNode;

FreeListPool<RectNode, 100>& NodePool() {
  static FreeListPool<RectNode, 100> pool;
  return pool;
}

DrawTarget* currentTarget = nullptr;
Frame* currentFrame = nullptr;

RectNode* OwnerOf(const Region::Span* span) { return static_cast<RectNode*>(span->owner); }

Rect Normalised(const Rect& r) {
  return {std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1), std::max(r.y0, r.y1)};
}

// The first cell of a grid at `origin` with cells of `size` that reaches `edge`.
int32_t FirstCell(int32_t edge, int32_t origin, int32_t size) { return origin < edge ? (edge - origin) / size : 0; }

// One past the last cell that starts below `edge`, at most `count`.
int32_t EndCell(int32_t edge, int32_t origin, int32_t size, int32_t count, int32_t gridEnd) {
  // Rounds the division up: with origin 10 and size 8, edge 26 gives 2, while edge 27 gives 3
  // because cell 2 starts at 26.
  return edge < gridEnd ? std::min(count, (edge - (origin - size + 1)) / size) : count;
}

// Draws a picture with its bottom-left corner at (x, y); the box is the
// picture's own size, so a glyph or tile of another size than its cell is still
// clipped to the piece.
void DrawCell(const Bitmap& picture, int32_t x, int32_t y, Painter* painter) {
  Painter::Clip().box = {x, y, x + static_cast<int32_t>(picture.Width()), y + static_cast<int32_t>(picture.Height())};
  picture.DrawSelf(painter);
}

}  // namespace

// The region must outlive the target and stay unchanged, since FirstPiece walks its bands and the
// owner pointers stored in them here.
DrawTarget::DrawTarget(Region& region) : region_(region) {
  // Each interval of a band either widens the rectangle of the same interval
  // in the band before, or starts a new rectangle.
  Region::Span* previous = nullptr;
  for (Region::Band* band = region.FirstBand(); band != Region::End(); band = band->Next()) {
    const int32_t xb = band->Next()->x;
    Region::Span* p = previous;
    for (Region::Span* s = band->first; s; s = s->next->next) {
      const int32_t y0 = s->y;
      const int32_t y1 = s->next->y;
      while (p && p->y < y0) {
        p = p->next->next;
      }
      RectNode* node;
      // Only an exact match in y is widened. Bands 0 to 10 and 10 to 30, both with y 5 to 20,
      // become one rectangle; y 5 to 25 in the second would start another.
      if (p && p->y == y0 && p->next->y == y1) {
        node = OwnerOf(p);
        node->rect.x1 = xb;
      } else {
        node = NodePool().Allocate();
        node->rect = {band->x, y0, xb, y1};
        Append(node);
      }
      s->owner = s->next->owner = node;
    }
    // An empty band leaves null here, so no rectangle is stretched across a gap.
    previous = band->first;
  }

  uint64_t total = 0;
  for (RectNode* node = first_; node; node = node->next) {
    // Blocks follow each other in list order: after a first rectangle of 10 by 15, the second
    // starts at 150. The sum is 64-bit so that a huge region can't wrap round and seem to fit the
    // canvas.
    node->offset = static_cast<int32_t>(std::min<uint64_t>(total, INT32_MAX));
    node->columnLength = node->rect.Height();
    total += uint64_t(node->rect.Width()) * node->rect.Height();
    bounds_ = node == first_ ? node->rect
                             : Rect{std::min(bounds_.x0, node->rect.x0), std::min(bounds_.y0, node->rect.y0),
                                    std::max(bounds_.x1, node->rect.x1), std::max(bounds_.y1, node->rect.y1)};
  }
  // Too big for any canvas: the pass then draws on the screen.
  total_ = static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

DrawTarget::~DrawTarget() {
  while (first_) {
    RectNode* next = first_->next;
    NodePool().Free(first_);
    first_ = next;
  }
  if (currentTarget == this) {
    currentTarget = nullptr;
  }
}

void DrawTarget::Append(RectNode* node) {
  node->previous = last_;
  node->next = nullptr;
  (last_ ? last_->next : first_) = node;
  last_ = node;
}

bool DrawTarget::FirstPiece(const Rect& box) {
  PaintClip& paint = Painter::Clip();
  paint.box = Normalised(box);
  // A new number makes the marks of earlier queries stale without a pass to clear them. Nodes
  // start at 0 and the first query is 1.
  ++query_;
  chain_ = nullptr;
  // Only the search is limited to the clip; the box keeps its full size, because painters work out
  // from it how much of the picture to skip.
  const Rect q = clip_.Intersection(paint.box);
  if (q.IsEmpty()) {
    piece_ = nullptr;
    return false;
  }
  RectNode* tail = nullptr;
  Region::Band* band = region_.BandAt(q.x0);
  if (band == Region::End()) {
    band = region_.FirstBand();
  }
  for (; band != Region::End() && band->x < q.x1; band = band->Next()) {
    for (Region::Span* s = band->first; s && s->y < q.y1; s = s->next->next) {
      RectNode* node = OwnerOf(s);
      // A rectangle widened over several bands is met once in each, and the mark lets it into the
      // chain only once.
      if (s->next->y > q.y0 && node->query != query_) {
        node->query = query_;
        node->chain = nullptr;
        (tail ? tail->chain : chain_) = node;
        tail = node;
      }
    }
  }
  return SetPiece();
}

bool DrawTarget::NextPiece() { return SetPiece(); }

bool DrawTarget::SetPiece() {
  piece_ = chain_;
  if (!piece_) {
    return false;
  }
  chain_ = piece_->chain;
  PaintClip& paint = Painter::Clip();
  const Rect& r = piece_->rect;
  paint.piece = r.Intersection(clip_);
  paint.columnLength = piece_->columnLength;
  // Moves from the block's start to the clipped corner. For a rectangle at (10, 20), 50 high, with
  // offset 300, a clip starting at (12, 25) gives 300 + 5 + 2 * 50 = 405.
  paint.offset = piece_->offset + (paint.piece.y0 - r.y0) + (paint.piece.x0 - r.x0) * piece_->columnLength;
  return true;
}

DrawTarget* DrawTarget::Current() { return currentTarget; }
Frame* DrawTarget::CurrentFrame() { return currentFrame; }

void DrawTarget::BeginDraw(Frame& frame, DrawTarget& target) {
  // The mirror flag is shared and outlasts a pass, so each pass starts by clearing it.
  Painter::SetMirror(false);
  frame.previous = nullptr;
  currentFrame = &frame;
  currentTarget = &target;
  // Without a canvas the size is 0, so any target that has pixels goes to the screen.
  if (target.total_ <= BufferMedium::CanvasSize()) {
    frame.painter = &BufferNormal::Instance();
  } else {
    frame.painter = &VideoPainter::Instance();
  }
}

// The clip stays as it was, unlike in PushClippedFrame. The frame's rectangle is overwritten with
// absolute coordinates, so it must be set afresh before another push.
void DrawTarget::PushFrame(Frame& frame) {
  frame.rect = frame.rect.Moved(currentFrame->rect.x0, currentFrame->rect.y0);
  frame.painter = currentFrame->painter;
  frame.previous = currentFrame;
  currentFrame = &frame;
}

bool DrawTarget::PushClippedFrame(Frame& frame) {
  const Rect moved = frame.rect.Moved(currentFrame->rect.x0, currentFrame->rect.y0);
  // On false nothing has changed and the frame was not pushed, so the caller must not pop it.
  if (!moved.Meets(currentTarget->bounds_)) {
    return false;
  }
  frame.rect = moved;
  frame.painter = currentFrame->painter;
  frame.previous = currentFrame;
  currentFrame = &frame;
  currentTarget->clip_ = frame.rect;
  return true;
}

Frame* DrawTarget::PopFrame() {
  Frame* popped = currentFrame;
  currentFrame = popped->previous;
  // The clip becomes the rectangle of the frame below, whichever way the popped one was pushed.
  // The frame given to BeginDraw has none below and must stay.
  currentTarget->clip_ = currentFrame->rect;
  return popped;
}

// Each context receives the painter the one before it answered, so their order matters. Frames
// pushed later inherit the result; the frame below keeps its own painter, which popping brings
// back.
void DrawTarget::ApplyContexts(DrawContext* first) {
  for (DrawContext* context = first; context; context = context->next) {
    currentFrame->painter = context->Apply(currentFrame->painter);
  }
}

void DrawTarget::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  const Rect box = Rect{x0, y0, x1, y1}.Moved(currentFrame->rect.x0, currentFrame->rect.y0);
  for (bool more = currentTarget->FirstPiece(box); more; more = currentTarget->NextPiece()) {
    // Taken from the clip because FirstPiece has put the corners in order there: x from 30 to 10
    // becomes a width of 20, not -20.
    const Rect& b = Painter::Clip().box;
    currentFrame->painter->FillRect(b.Width(), b.Height(), colour);
  }
}

void DrawTarget::DrawText(int32_t x, int32_t y, const char* text, const BitmapFont& font) {
  x += currentFrame->rect.x0;
  y += currentFrame->rect.y0;
  const int32_t w = font.CellWidth();
  const int32_t h = font.CellHeight();
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  if (w <= 0 || h <= 0) {
    return;
  }
  // The search box is 15 pixels a character and 18 high, whatever the font.
  const int32_t end = x + 15 * n;
  for (bool more = currentTarget->FirstPiece({x, y, end, y + 18}); more; more = currentTarget->NextPiece()) {
    // Cells are chosen from the whole rectangle, not the clipped piece; the clip trims each one as
    // it is drawn.
    const Rect& node = currentTarget->piece_->rect;
    // One line of text: a piece that starts above it shows none of it.
    if (FirstCell(node.y0, y, h) > 0) {
      continue;
    }
    const int32_t c1 = EndCell(node.x1, x, w, n, end);
    for (int32_t c = FirstCell(node.x0, x, w); c < c1; ++c) {
      DrawCell(font.Glyph(text[c]), x + c * w, y, currentFrame->painter);
    }
  }
}

void DrawTarget::DrawTiles(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TileSource& source) {
  const int32_t columns = source.TileColumns();
  const int32_t rows = source.TileRows();
  if (columns <= 0 || rows <= 0) {
    return;
  }
  // Tile (0, 0) sets the spacing of the whole grid, which is why an empty grid must return before
  // this.
  const int32_t w = static_cast<int32_t>(source.TileAt(0, 0).Width());
  const int32_t h = static_cast<int32_t>(source.TileAt(0, 0).Height());
  if (w <= 0 || h <= 0) {
    return;
  }
  const Rect box = Normalised(Rect{x0, y0, x1, y1}.Moved(currentFrame->rect.x0, currentFrame->rect.y0));
  for (bool more = currentTarget->FirstPiece(box); more; more = currentTarget->NextPiece()) {
    const Rect& node = currentTarget->piece_->rect;
    const int32_t c0 = FirstCell(node.x0, box.x0, w);
    const int32_t c1 = EndCell(node.x1, box.x0, w, columns, box.x1);
    const int32_t r1 = EndCell(node.y1, box.y0, h, rows, box.y1);
    for (int32_t r = FirstCell(node.y0, box.y0, h); r < r1; ++r) {
      for (int32_t c = c0; c < c1; ++c) {
        DrawCell(source.TileAt(c, r), box.x0 + c * w, box.y0 + r * h, currentFrame->painter);
      }
    }
  }
}

void DrawTarget::FlushToScreen() {
  uint8_t* canvas = currentFrame->painter->Pixels();
  if (!canvas) {
    return;
  }
  // Whole blocks go out whatever was drawn, so a pixel that no draw covered shows what the canvas
  // held before.
  for (RectNode* node = currentTarget->last_; node; node = node->previous) {
    const Rect& r = node->rect;
    VideoMedium::PutBufferToVRAM(r.x0, r.y0, r.Width(), r.Height(), canvas + node->offset);
  }
}
