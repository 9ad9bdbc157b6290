#include "graphics/region.h"

#include <algorithm>
#include <climits>
#include <new>

#include "graphics/free_list_pool.h"

namespace {

using Span = Region::Span;
using Band = Region::Band;

FreeListPool<Span, 100>& SpanPool() {
  static FreeListPool<Span, 100> pool;
  return pool;
}

Band* NewBand(int32_t x, int32_t level) {
  void* memory = ::operator new(sizeof(Band) + (level + 1) * sizeof(Band*));
  return ::new (memory) Band{x, level, nullptr};
}

void DeleteBand(Band* band) { ::operator delete(band); }

Band& EndBand() {
  static Band* end = NewBand(INT32_MAX, 0);
  return *end;
}

struct SpanList {
  Span* first = nullptr;
  Span* last = nullptr;

  void Append(int32_t y) {
    Span* s = Region::NewSpan(y);
    (last ? last->next : first) = s;
    last = s;
  }
};

Span* CopySpans(const Span* s) {
  SpanList copy;
  for (; s; s = s->next) {
    copy.Append(s->y);
  }
  return copy.first;
}

// Adds [y0, y1) to a band's list in place, merging what it overlaps or touches.
void UniteSpans(Band* band, int32_t y0, int32_t y1) {
  Span** link = &band->first;
  while (*link && (*link)->next->y < y0) {
    link = &(*link)->next->next;
  }
  Span* on = *link;
  if (!on || on->y > y1) {
    Span* a = Region::NewSpan(y0);
    Span* b = Region::NewSpan(y1);
    a->next = b;
    b->next = on;
    *link = a;
    return;
  }
  on->y = std::min(on->y, y0);
  Span* off = on->next;
  while (off->next && off->next->y <= y1) {
    Span* nextOff = off->next->next;
    off->next->next = nullptr;
    Region::FreeSpans(off);
    on->next = off = nextOff;
  }
  off->y = std::max(off->y, y1);
}

bool SameSpans(const Span* a, const Span* b) {
  while (a && b) {
    if (a->y != b->y) {
      return false;
    }
    a = a->next;
    b = b->next;
  }
  return a == b;
}

// Sweeps the span list `a` against the single interval [b0, b1) (or nothing when
// !hasB) with a two-bit inside-a / inside-b state. A y is kept when the state
// before or after the step is the wanted one: outside both for a union (its
// boundaries are exactly those of the union), inside both for an intersection.
SpanList CombineSpans(const Span* a, bool hasB, int32_t b0, int32_t b1, bool unite) {
  SpanList out;
  const unsigned wanted = unite ? 0 : 3;
  unsigned state = 0;
  int32_t b[2] = {b0, b1};
  int ib = hasB ? 0 : 2;
  while (a || ib < 2) {
    if (!unite && (!a || ib == 2)) {
      break;
    }
    const int32_t ya = a ? a->y : INT32_MAX;
    const int32_t yb = ib < 2 ? b[ib] : INT32_MAX;
    const int32_t y = ya < yb ? ya : yb;
    const unsigned before = state;
    if (ya == y) {
      state ^= 1;
      a = a->next;
    }
    if (yb == y) {
      state ^= 2;
      ++ib;
    }
    if (before == wanted || state == wanted) {
      out.Append(y);
    }
  }
  return out;
}

}  // namespace

Band* Region::End() { return &EndBand(); }

Span* Region::NewSpan(int32_t y) {
  Span* s = SpanPool().Allocate();
  s->y = y;
  return s;
}

void Region::FreeSpans(Span* first) {
  while (first) {
    Span* next = first->next;
    SpanPool().Free(first);
    first = next;
  }
}

Region::Region(const Rect& bounds) : head_(NewBand(INT32_MIN, kMaxLevel)), bounds_(bounds) {
  for (int l = 0; l <= kMaxLevel; ++l) {
    head_->Forward()[l] = End();
  }
}

Region::~Region() {
  Clear();
  DeleteBand(head_);
}

void Region::Clear() {
  Band* band = head_->Next();
  while (band != End()) {
    Band* next = band->Next();
    FreeSpans(band->first);
    DeleteBand(band);
    band = next;
  }
  for (int l = 0; l <= kMaxLevel; ++l) {
    head_->Forward()[l] = End();
  }
  level_ = 0;
}

int32_t Region::RandomLevel() {
  // Two bits per draw; each further level comes with probability 1/4.
  static uint32_t state = 0x2545F491u;
  static int drawsLeft = 0;
  static uint32_t word = 0;
  int32_t level = 0;
  for (;;) {
    if (drawsLeft == 0) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      word = state;
      drawsLeft = 16;
    }
    const uint32_t draw = word & 3;
    word >>= 2;
    --drawsLeft;
    if (draw != 0 || level == kMaxLevel) {
      return level;
    }
    ++level;
  }
}

void Region::Search(int32_t x, Band** update) const {
  Band* node = head_;
  for (int l = level_; l >= 0; --l) {
    while (node->Forward()[l]->x < x) {
      node = node->Forward()[l];
    }
    update[l] = node;
  }
}

Band* Region::BandAt(int32_t x) const {
  Band* node = head_;
  for (int l = level_; l >= 0; --l) {
    for (Band* next = node->Forward()[l]; next != End() && next->x <= x; next = node->Forward()[l]) {
      node = next;
    }
  }
  return node == head_ ? End() : node;
}

Band* Region::Insert(int32_t x, Band** update) {
  int32_t level = RandomLevel();
  if (level > level_) {
    level = level_ + 1;
    update[level] = head_;
    level_ = level;
  }
  Band* node = NewBand(x, level);
  for (int l = 0; l <= level; ++l) {
    node->Forward()[l] = update[l]->Forward()[l];
    update[l]->Forward()[l] = node;
    update[l] = node;
  }
  return node;
}

void Region::Remove(Band* node, Band** update) {
  for (int l = 0; l <= level_; ++l) {
    if (update[l]->Forward()[l] == node) {
      update[l]->Forward()[l] = node->Forward()[l];
    }
  }
  DeleteBand(node);
  while (level_ > 0 && head_->Forward()[level_] == End()) {
    --level_;
  }
}

void Region::AddRect(const Rect& r) {
  const Rect cut = r.Intersection(bounds_);
  if (!cut.IsEmpty()) {
    Unite(cut);
  }
}

bool Region::KeepUnlessSame(Band* band, const Span* before, Band** update) {
  if (SameSpans(band->first, before)) {
    FreeSpans(band->first);
    Remove(band, update);
    return false;
  }
  for (int l = 0; l <= band->level; ++l) {
    update[l] = band;
  }
  return true;
}

// Sweeps the bands from r.x0 to r.x1: the band at x0 (made from the band in
// effect there if none starts there), every band inside, which takes the
// interval in place, and a band at x1 that restores what was in effect there
// before. Bands equal to their left neighbour go, so equal neighbours never stay.
void Region::Unite(const Rect& r) {
  Band* update[kMaxLevel + 1];
  Search(r.x0, update);
  for (int l = level_ + 1; l <= kMaxLevel; ++l) {
    update[l] = head_;
  }
  const Span* previous = update[0]->first;  // the band left of the sweep
  Band* node = update[0]->Next();
  // What was in effect at x1 before the sweep, when no band starts there.
  Span* atEnd = nullptr;
  bool ownsAtEnd = false;

  if (node->x != r.x0) {
    if (node->x > r.x1) {
      atEnd = update[0]->first;
    }
    SpanList united = CombineSpans(update[0]->first, true, r.y0, r.y1, true);
    if (SameSpans(united.first, previous)) {
      FreeSpans(united.first);  // already covered: nothing changes up to the next band
    } else {
      Band* band = Insert(r.x0, update);
      band->first = united.first;
      previous = united.first;
    }
  }
  for (; node->x < r.x1;) {
    Band* next = node->Next();
    if (next->x > r.x1) {
      atEnd = CopySpans(node->first);
      ownsAtEnd = true;
    }
    UniteSpans(node, r.y0, r.y1);
    if (KeepUnlessSame(node, previous, update)) {
      previous = node->first;
    }
    node = next;
  }
  if (node->x == r.x1) {
    KeepUnlessSame(node, previous, update);
  } else if (!SameSpans(atEnd, previous)) {
    Insert(r.x1, update)->first = ownsAtEnd ? atEnd : CopySpans(atEnd);
    ownsAtEnd = false;
  }
  if (ownsAtEnd) {
    FreeSpans(atEnd);
  }
}

// Sweeps every band against the operand's two bands {r.x0: [r.y0, r.y1)} and
// {r.x1: empty}: nothing outside r may stay covered.
void Region::Intersect(const Rect& r) {
  Band* update[kMaxLevel + 1];
  for (int l = 0; l <= kMaxLevel; ++l) {
    update[l] = head_;
  }
  Span* prevSpans = nullptr;    // the result's band before x
  Span* regionSpans = nullptr;  // the original region in effect at x
  Band* node = head_->Next();   // first original band not yet swept
  int operandBand = 0;          // operand boundaries passed: 0, 1 or 2
  // Every original band is replaced or removed; its old list stays readable
  // while it is the region side in effect.
  Span* replaced = nullptr;

  for (;;) {
    const int32_t operandX = operandBand == 0 ? r.x0 : operandBand == 1 ? r.x1 : INT32_MAX;
    const int32_t x = std::min(node->x, operandX);
    if (x == INT32_MAX) {
      break;
    }
    Band* existing = node->x == x ? node : nullptr;
    if (existing) {
      FreeSpans(replaced);
      replaced = regionSpans = existing->first;
      node = existing->Next();
    }
    if (operandX == x) {
      ++operandBand;
    }
    for (int l = 0; l <= level_; ++l) {
      while (update[l]->Forward()[l]->x < x) {
        update[l] = update[l]->Forward()[l];
      }
    }
    SpanList result = CombineSpans(regionSpans, operandBand == 1, r.y0, r.y1, false);
    if (SameSpans(result.first, prevSpans)) {
      FreeSpans(result.first);
      if (existing) {
        Remove(existing, update);
      }
      continue;
    }
    if (existing) {
      for (int l = 0; l <= existing->level; ++l) {
        update[l] = existing;
      }
    } else {
      existing = Insert(x, update);
    }
    existing->first = prevSpans = result.first;
  }
  FreeSpans(replaced);
}

void Region::Shift(int32_t dx, int32_t dy) {
  const Rect old = bounds_;
  bounds_ = old.Moved(dx, dy);
  Intersect(bounds_);
  if (dx > 0) {
    AddRect({old.x1, old.y0, old.x1 + dx, old.y1});
  } else if (dx < 0) {
    AddRect({old.x0 + dx, old.y0, old.x0, old.y1});
  }
  if (dy > 0) {
    AddRect({old.x0, old.y1, old.x1, old.y1 + dy});
  } else if (dy < 0) {
    AddRect({old.x0, old.y0 + dy, old.x1, old.y0});
  }
}
