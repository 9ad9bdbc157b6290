#pragma once

#include <cstdint>

#include "graphics/rect.h"

// The set of screen areas waiting to be redrawn: vertical bands sorted by x in a
// skip list, each band holding the y values where coverage switches on and off.
class Region {
 public:
  static constexpr int kMaxLevel = 15;

  struct Span {
    Span* next = nullptr;
    int32_t y = 0;
    void* owner = nullptr;  // the draw target's rectangle during a pass
  };

  // A band covers the columns from its key up to the next band's key. Its
  // forward pointers (level + 1 of them) follow the node in memory.
  struct Band {
    int32_t x;
    int32_t level;
    Span* first;

    Band** Forward() { return reinterpret_cast<Band**>(this + 1); }
    Band* Next() { return Forward()[0]; }
  };

  explicit Region(const Rect& bounds);
  ~Region();
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  void AddRect(const Rect& r);
  void Shift(int32_t dx, int32_t dy);
  void Clear();
  bool IsEmpty() const { return head_->Next() == End(); }
  const Rect& Bounds() const { return bounds_; }
  int32_t Level() const { return level_; }

  // Band iteration: FirstBand() up to End(); BandAt(x) is the band in effect at
  // x (last key <= x), or End() when x lies before the first band.
  Band* FirstBand() const { return head_->Next(); }
  Band* BandAt(int32_t x) const;
  static Band* End();

  // Span nodes come from one pool shared by every region.
  static Span* NewSpan(int32_t y);
  static void FreeSpans(Span* first);

 private:
  void Unite(const Rect& r);
  void Intersect(const Rect& r);
  // After a band's list changed: a band equal to the one before it goes.
  // Answers whether the band stayed.
  bool KeepUnlessSame(Band* band, const Span* before, Band** update);
  void Search(int32_t x, Band** update) const;
  Band* Insert(int32_t x, Band** update);
  void Remove(Band* node, Band** update);
  static int32_t RandomLevel();

  Band* head_;
  int32_t level_ = 0;
  Rect bounds_;
};
