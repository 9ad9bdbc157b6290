/*
 * Holds the palette in memory, sends ranges of it to the DAC and animates it over time. Active
 * controls form a ring headed by the sentinel, and TickPalettes passes the elapsed ticks to them
 * in turn; a step that comes due changes the palette and uploads it. Activate also lends a control
 * the palette pointer, which marks it as active and which a fade reads, so a fade must be
 * activated before it steps.
 */
#include "graphics/palette_control.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "foundation/object_io.h"
#include "foundation/report.h"
#include "platform/io_registers.h"
#include "platform/machine.h"
#include "platform/ports.h"

REPORT_SOURCE("PALCTRL");

namespace {

uint8_t palette[kPaletteBytes];

// One set of per-step differences serves every fade: only one computes at a time.
float differences[kPaletteBytes];

// The sum is made in 64 bits, so a huge count cannot wrap past the check; a count of 0 fails.
bool InPalette(int64_t first, int64_t count) { return first >= 0 && count > 0 && first + count <= 256; }

}  // namespace

uint8_t* ThePalette() { return palette; }

void UploadPalette(int32_t first, int32_t count) {
  // Tools read stage files (whose fades upload as they are read) without a screen.
  if (first < 0 || first > 255 || !platform::Machine::Exists()) {
    return;
  }
  const int32_t last = std::min<int64_t>(int64_t{first} + count, 256);
  // The DAC moves to the next entry after three data writes, so one index write serves the whole
  // range.
  platform::outp(vga::kDacWriteIndex, static_cast<uint8_t>(first));
  for (int32_t i = 3 * first; i < 3 * last; ++i) {
    platform::outp(vga::kDacData, palette[i]);
  }
}

void SetPalette(const uint8_t* source) {
  std::memcpy(palette, source, kPaletteBytes);
  UploadPalette(0, 256);
}

void RotatePalette(int32_t first, int32_t n) {
  const int64_t size = std::llabs(int64_t{n});
  if (!InPalette(first, size)) {
    return;
  }
  uint8_t* begin = palette + 3 * first;
  uint8_t* end = begin + 3 * size;
  uint8_t saved[3];
  // A positive n moves colours one entry down and the first to the end: with first 10 and n 3, 11
  // goes to 10, 12 to 11 and 10 to 12. A negative n reverses this.
  if (n > 0) {
    std::memcpy(saved, begin, 3);
    std::memmove(begin, begin + 3, end - begin - 3);
    std::memcpy(end - 3, saved, 3);
  } else {
    std::memcpy(saved, end - 3, 3);
    std::memmove(begin + 3, begin, end - begin - 3);
    std::memcpy(begin, saved, 3);
  }
}

PaletteControl::PaletteControl(int32_t interval) : interval_(interval), countdown_(interval) {
  PRECONDITION(interval >= 1);
}

PaletteControl::PaletteControl(const PaletteControl& other)
    : Object(other), interval_(other.interval_), countdown_(other.countdown_) {}

PaletteControl::~PaletteControl() {
  // The list holds bare pointers, so a control still linked must leave before its memory goes.
  if (IsActive()) {
    Deactivate(*this);
  }
}

void PaletteControl::PrintOn(std::ostream&) const {}

template <class Self, class IO>
void PaletteControl::Fields(Self& self, IO& io) {
  io.Field(self.interval_, "interval");
}

void PaletteControl::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // A step loops until the countdown is positive again.
  if (!CHECK(interval_ >= 1)) {
    interval_ = 1;
  }
  // The countdown is not streamed: a loaded control waits a full interval.
  countdown_ = interval_;
}

void PaletteControl::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

PaletteCycle::PaletteCycle(int32_t interval, int32_t first, int32_t count)
    : PaletteControl(interval), first_(first), count_(count) {}

void PaletteCycle::Step(int32_t elapsed) {
  countdown_ -= elapsed;
  if (countdown_ >= 1) {
    return;
  }
  // Catches up on late ticks: with interval 5 and countdown 2, an elapsed 9 gives -7, and two
  // rotations bring it through -2 to 3. One upload then shows the result.
  do {
    RotatePalette(first_, count_);
    countdown_ += interval_;
  } while (countdown_ < 1);
  UploadPalette(first_, static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t{count_}), 256)));
}

template <class Self, class IO>
void PaletteCycle::Fields(Self& self, IO& io) {
  StreamBase<PaletteControl>(self, io);
  io.Field(self.first_, "first");
  io.Field(self.count_, "count");
}

void PaletteCycle::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void PaletteCycle::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* PaletteCycle::Clone() const { return new PaletteCycle(*this); }

PaletteFadeTo::PaletteFadeTo(int32_t interval, int32_t steps, const uint8_t* target)
    : PaletteControl(interval), steps_(steps), stepsLeft_(steps) {
  PRECONDITION(steps >= 1);
  std::memcpy(target_, target, kPaletteBytes);
}

void PaletteFadeTo::ComputeSteps(const uint8_t* start) {
  for (int i = 0; i < kPaletteBytes; ++i) {
    differences[i] = static_cast<float>(target_[i] - start[i]) / static_cast<float>(steps_);
  }
}

void PaletteFadeTo::Step(int32_t elapsed) {
  countdown_ -= elapsed;
  if (countdown_ >= 1) {
    return;
  }
  uint8_t work[kPaletteBytes];
  std::memcpy(work, palette_, kPaletteBytes);
  // A full stepsLeft_ marks a fresh fade: the differences start from the palette at its first due
  // step, not at its activation.
  if (stepsLeft_ == steps_) {
    ComputeSteps(work);
  }
  do {
    // The last step copies the target exactly, making up for the fractions dropped below: from 10
    // to 63 in 10 steps the difference is 5.3, nine steps add 5 each to reach 55, and the tenth
    // sets 63.
    if (--stepsLeft_ < 1) {
      stepsLeft_ = steps_;
      SetPalette(target_);
      Deactivate(*this);
      return;
    }
    for (int i = 0; i < kPaletteBytes; ++i) {
      work[i] = static_cast<uint8_t>(work[i] + static_cast<int32_t>(differences[i]));
    }
    countdown_ += interval_;
  } while (countdown_ < 1);
  SetPalette(work);
}

template <class Self, class IO>
void PaletteFadeTo::Fields(Self& self, IO& io) {
  StreamBase<PaletteControl>(self, io);
  io.Field(self.steps_, "steps");
  io.Bytes(self.target_, kPaletteBytes, "target");
}

void PaletteFadeTo::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  if (!CHECK(steps_ >= 1)) {
    steps_ = 1;
  }
  stepsLeft_ = steps_;
  UploadPalette(0, 256);
}

void PaletteFadeTo::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* PaletteFadeTo::Clone() const { return new PaletteFadeTo(*this); }

// Linked to itself, the head is an empty ring, so linking and unlinking need no null cases.
PaletteSentinel::PaletteSentinel() : PaletteControl(1) { next_ = previous_ = this; }

PaletteSentinel::PaletteSentinel(StreamableInit init) : PaletteControl(init) {
  next_ = previous_ = this;
  CHECK_AT(false, 141);
}

void PaletteSentinel::Step(int32_t) { CHECK_AT(false, 168); }

Object* PaletteSentinel::Clone() const {
  CHECK_AT(false, 181);
  return NILOBJECT;
}

PaletteSentinel& PaletteSentinel::Instance() {
  static PaletteSentinel sentinel;
  return sentinel;
}

// Links at the tail, so controls step in activation order and later ones work on what earlier ones
// left.
void Activate(PaletteControl& control) {
  if (control.IsActive()) {
    return;
  }
  PaletteControl& head = PaletteSentinel::Instance();
  control.previous_ = head.previous_;
  control.next_ = &head;
  head.previous_->next_ = &control;
  head.previous_ = &control;
  control.palette_ = palette;
}

Object* Deactivate(PaletteControl& control) {
  if (!control.IsActive()) {
    return NILOBJECT;
  }
  control.previous_->next_ = control.next_;
  control.next_->previous_ = control.previous_;
  control.next_ = control.previous_ = nullptr;
  control.palette_ = nullptr;
  return &control;
}

void TickPalettes(int32_t elapsed) {
  PaletteControl& head = PaletteSentinel::Instance();
  for (PaletteControl* control = head.next_; control != &head;) {
    // Taken before the step, because a control that deactivates itself clears its next_.
    PaletteControl* next = control->next_;
    control->Step(elapsed);
    control = next;
  }
}
