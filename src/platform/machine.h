#pragma once
// The virtual PC: one Machine per process owns the devices, the interrupt
// vectors and the clock. Time is counted in cycles of the PIT's input clock.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

inline constexpr uint64_t kPitHz = 1193182;
inline constexpr uint64_t kNever = UINT64_MAX;

// A protected-mode interrupt vector: a plain function. Chaining to the
// previous handler means calling it.
using InterruptVector = void (*)();

class Machine;
class FrontEnd;
class AudioSink;
class VgaDevice;
class PitDevice;
class PicPair;
class KeyboardController;
class MouseDriver;
class RealMemory;

// A port-mapped device. Devices with timed behaviour report their next event
// so that Poll can advance them in the order the real machine would.
class Device {
 public:
  explicit Device(Machine& machine) : machine_(machine) {}
  virtual ~Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  virtual uint8_t In(uint16_t port);
  virtual void Out(uint16_t port, uint8_t value);
  // Absolute time of the next thing the device will do on its own.
  virtual uint64_t NextEventTime() const { return kNever; }
  // Bring the device's state to `time` (never earlier than the last call).
  virtual void AdvanceTo(uint64_t time);

 protected:
  Machine& machine_;
};

// Where "now" comes from: steady time in a window, nothing (virtual) headless.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t Now() = 0;
};

struct PortAccess {
  uint16_t port;
  uint8_t value;
  bool write;
  bool operator==(const PortAccess&) const = default;
};

class Machine {
 public:
  // Powers on: BIOS data area, default BIOS handlers at vectors 8 and 9,
  // PIT at 18.2 Hz, text mode 03h. Becomes the current machine.
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  static Machine& Current() {
    if (current_ == nullptr) [[unlikely]]
      NoMachine();
    return *current_;
  }
  static bool Exists() { return current_ != nullptr; }

  VgaDevice& Vga() { return *vga_; }
  PitDevice& Pit() { return *pit_; }
  PicPair& Pic() { return *pic_; }
  KeyboardController& Keyboard() { return *keyboard_; }
  MouseDriver& Mouse() { return *mouse_; }
  RealMemory& Memory() { return *memory_; }

  // Extra devices (DMA, sound card) join here; the machine owns them and
  // advances them in Poll. Ports are routed with MapPorts.
  template <class T, class... Args>
  T& AddDevice(Args&&... args) {
    auto device = std::make_unique<T>(*this, static_cast<Args&&>(args)...);
    T& ref = *device;
    devices_.push_back(std::move(device));
    return ref;
  }
  template <class T>
  T* FindDevice() {
    for (auto& d : devices_)
      if (auto* t = dynamic_cast<T*>(d.get())) return t;
    return nullptr;
  }
  void MapPorts(uint16_t first, uint16_t last, Device& device);

  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value) {
    if (portLog_) [[unlikely]]
      portLog_->push_back({port, value, true});
    if (Device* device = DeviceAt(port)) device->Out(port, value);
  }
  // Records every port access into `log` until called with nullptr.
  void TracePorts(std::vector<PortAccess>* log) { portLog_ = log; }

  // Interrupt request line 0-15 (2 is the master's own line, 8-15 the slave's).
  void RaiseIrq(int irq);
  InterruptVector GetVector(uint8_t number) const { return vectors_[number]; }
  void SetVector(uint8_t number, InterruptVector handler) { vectors_[number] = handler; }

  bool InterruptsEnabled() const { return interruptFlag_; }
  void DisableInterrupts() { interruptFlag_ = false; }
  void EnableInterrupts();  // a safe point: polls

  // Time the devices have been brought to.
  uint64_t Now() const { return now_; }
  // Without a clock the machine runs on its own virtual time.
  void SetClock(Clock* clock) { clock_ = clock; }
  uint64_t VirtualTime() const { return virtualTime_; }
  void SetVirtualTime(uint64_t time);
  // Time of the next channel-0 timer interrupt.
  uint64_t NextTimerTick() const;

  // Safe point: advance the devices to now and deliver the interrupts that
  // fell due, in priority order, to the installed vectors.
  void Poll();
  // Nothing to do: wait in the front-end for the next tick or key. Without
  // a front-end the machine runs headless.
  void WaitForEvent();
  // The headless wait: virtual time jumps to the next channel-0 interrupt.
  void RunToNextTick();

  // Channel-0 interrupts delivered since power-on.
  uint64_t TimerInterrupts() const { return timerInterrupts_; }

  void SetFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }
  // Where a sound card hands its samples.
  AudioSink& Audio();
  // The BIOS calls this before it changes the video mode.
  void VideoModeChanging();

 private:
  struct PortRange {
    uint16_t first;
    uint16_t last;
    Device* device;
  };
  [[noreturn]] static void NoMachine();
  Device* DeviceAt(uint16_t port) const { return port < kIsaPorts ? isaPorts_[port] : MappedDevice(port); }
  Device* MappedDevice(uint16_t port) const;
  uint64_t TargetTime();
  void AdvanceDevices(uint64_t time);
  void DeliverPending();

  std::vector<std::unique_ptr<Device>> devices_;
  std::vector<PortRange> ports_;
  // The device of each ISA port (below 400h), as the ranges give it: the
  // screen copy writes the map mask for every plane.
  static constexpr uint16_t kIsaPorts = 0x400;
  std::array<Device*, kIsaPorts> isaPorts_{};
  std::vector<PortAccess>* portLog_ = nullptr;
  static inline Machine* current_ = nullptr;
  std::unique_ptr<RealMemory> memory_;
  VgaDevice* vga_;
  PitDevice* pit_;
  PicPair* pic_;
  KeyboardController* keyboard_;
  MouseDriver* mouse_;
  std::unique_ptr<AudioSink> defaultAudio_;
  InterruptVector vectors_[256] = {};
  bool interruptFlag_ = true;
  uint64_t now_ = 0;
  uint64_t virtualTime_ = 0;
  Clock* clock_ = nullptr;
  FrontEnd* frontEnd_ = nullptr;
  uint64_t timerInterrupts_ = 0;
};

}  // namespace platform
