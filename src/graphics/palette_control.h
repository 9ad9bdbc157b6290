#pragma once

#include <cstdint>

#include "foundation/object.h"

// The palette: 256 × (red, green, blue), 0-63 each, mirrored in the DAC.
constexpr int kPaletteBytes = 768;
uint8_t* ThePalette();
void UploadPalette(int32_t first, int32_t count);
void SetPalette(const uint8_t* palette);
void RotatePalette(int32_t first, int32_t n);

// A palette effect. Active controls sit in one list and step with the ticks.
class PaletteControl : public Object {
 public:
  explicit PaletteControl(StreamableInit) {}
  explicit PaletteControl(int32_t interval);
  ~PaletteControl() override;

  virtual void Step(int32_t elapsed) = 0;

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  bool IsActive() const { return palette_ != nullptr; }
  int32_t Countdown() const { return countdown_; }

 protected:
  // A copy takes the settings and starts inactive.
  PaletteControl(const PaletteControl& other);

  uint8_t* palette_ = nullptr;
  int32_t interval_ = 1;
  int32_t countdown_ = 1;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  friend void Activate(PaletteControl& control);
  friend Object* Deactivate(PaletteControl& control);
  friend void TickPalettes(int32_t elapsed);
  friend class PaletteSentinel;

  PaletteControl* next_ = nullptr;
  PaletteControl* previous_ = nullptr;
};

// Rotates `count` entries from `first` (the sign gives the direction) every
// interval.
class PaletteCycle : public PaletteControl {
 public:
  explicit PaletteCycle(StreamableInit init) : PaletteControl(init) {}
  PaletteCycle(int32_t interval, int32_t first, int32_t count);

  void Step(int32_t elapsed) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t first_ = 0;
  int32_t count_ = 0;
};

// Moves the whole palette to a target in `steps` steps, then deactivates itself.
class PaletteFadeTo : public PaletteControl {
 public:
  explicit PaletteFadeTo(StreamableInit init) : PaletteControl(init) {}
  PaletteFadeTo(int32_t interval, int32_t steps, const uint8_t* target);

  void Step(int32_t elapsed) override;
  virtual void ComputeSteps(const uint8_t* start);
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  int32_t Steps() const { return steps_; }
  int32_t StepsLeft() const { return stepsLeft_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t steps_ = 1;
  int32_t stepsLeft_ = 1;
  uint8_t target_[kPaletteBytes] = {};
};

// The head of the active list; never streamed, never stepped.
class PaletteSentinel : public PaletteControl {
 public:
  PaletteSentinel();
  explicit PaletteSentinel(StreamableInit init);
  void Step(int32_t elapsed) override;
  Object* Clone() const override;

  static PaletteSentinel& Instance();
};

void Activate(PaletteControl& control);
// Answers the control, or NILOBJECT when it was not active.
Object* Deactivate(PaletteControl& control);
// Steps every active control; a control may deactivate itself in its step.
void TickPalettes(int32_t elapsed);
