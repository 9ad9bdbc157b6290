/*
 * Runs the virtual PC: it builds the devices, routes port accesses to them, advances time and
 * calls the interrupt handlers. Poll is the centre of it, stepping the devices from one event to
 * the next and delivering pending interrupts after each step. Time comes from a clock if one is
 * set, otherwise from the virtual time that RunToNextTick pushes forward. The devices share now_,
 * and the interrupt flag decides whether a raised request is delivered or stays pending.
 */
#include "platform/machine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/audio_sink.h"
#include "platform/bios.h"
#include "platform/front_end.h"
#include "platform/io_registers.h"
#include "platform/keyboard_controller.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "platform/pic.h"
#include "platform/pit.h"
#include "platform/vga.h"

namespace platform {

uint8_t Device::In(uint16_t) { return 0xFF; }
void Device::Out(uint16_t, uint8_t) {}
void Device::AdvanceTo(uint64_t) {}

Machine::Machine() : memory_(std::make_unique<RealMemory>()), defaultAudio_(std::make_unique<CountingAudioSink>()) {
  if (current_ != nullptr) {
    std::fputs("platform: a second machine was powered on\n", stderr);
    std::abort();
  }
  current_ = this;
  // AdvanceDevices visits the devices in the order they are added here.
  pic_ = &AddDevice<PicPair>();
  pit_ = &AddDevice<PitDevice>();
  keyboard_ = &AddDevice<KeyboardController>();
  vga_ = &AddDevice<VgaDevice>();
  mouse_ = &AddDevice<MouseDriver>();
  MapPorts(pic::kMasterCommand, pic::kMasterData, *pic_);
  MapPorts(pic::kSlaveCommand, pic::kSlaveData, *pic_);
  MapPorts(pit::kChannel0, pit::kControl, *pit_);
  MapPorts(kbc::kData, kbc::kData, *keyboard_);
  MapPorts(kbc::kSystemControl, kbc::kSystemControl, *keyboard_);
  MapPorts(kbc::kStatus, kbc::kStatus, *keyboard_);
  MapPorts(vga::kAttributePort, vga::kGraphicsData, *vga_);
  MapPorts(vga::kCrtcIndex, vga::kCrtcData, *vga_);
  MapPorts(vga::kInputStatus1, vga::kInputStatus1, *vga_);
  // Comes last because it is handed a machine whose devices and ports must already be in place.
  PowerOnBios(*this);
}

Machine::~Machine() { current_ = nullptr; }

void Machine::NoMachine() {
  std::fputs("platform: no machine is powered on\n", stderr);
  std::abort();
}

void Machine::MapPorts(uint16_t first, uint16_t last, Device& device) {
  // The list keeps the whole range for high ports, while the array answers directly for ISA ports.
  // A later mapping replaces an earlier one in both.
  ports_.push_back({first, last, &device});
  for (uint32_t port = first; port <= last && port < kIsaPorts; ++port) isaPorts_[port] = &device;
}

Device* Machine::MappedDevice(uint16_t port) const {
  // Later mappings win, so a card can take over a range.
  for (auto it = ports_.rbegin(); it != ports_.rend(); ++it)
    if (port >= it->first && port <= it->last) return it->device;
  return nullptr;
}

uint8_t Machine::In(uint16_t port) {
  Device* device = DeviceAt(port);
  // A port without a device reads as FFh.
  uint8_t value = device ? device->In(port) : 0xFF;
  if (portLog_) portLog_->push_back({port, value, false});
  return value;
}

void Machine::RaiseIrq(int irq) { pic_->Raise(irq); }

void Machine::EnableInterrupts() {
  interruptFlag_ = true;
  Poll();
}

void Machine::SetVirtualTime(uint64_t time) {
  if (time > virtualTime_) virtualTime_ = time;
}

uint64_t Machine::NextTimerTick() const { return pit_->NextEventTime(); }

uint64_t Machine::TargetTime() {
  uint64_t target = clock_ ? clock_->Now() : virtualTime_;
  // Time does not run backwards even if the clock reports less than the devices have reached.
  return target < now_ ? now_ : target;
}

void Machine::AdvanceDevices(uint64_t time) {
  // Set before the loop, so a device that asks for Now() while advancing sees the new time.
  now_ = time;
  for (auto& device : devices_) device->AdvanceTo(time);
}

void Machine::Poll() {
  uint64_t target = TargetTime();
  // Step from event to event so that interrupts are delivered in the order
  // they fell due, each before the devices move on.
  for (;;) {
    uint64_t next = kNever;
    for (auto& device : devices_) {
      uint64_t t = device->NextEventTime();
      if (t < next) next = t;
    }
    if (next > target) break;
    // An event already overdue is handled at the current time. With now_ at 100, an event due at
    // 90 advances the devices to 100.
    AdvanceDevices(next < now_ ? now_ : next);
    DeliverPending();
  }
  // Covers the stretch after the last event, when devices still have to reach the target.
  AdvanceDevices(target);
  DeliverPending();
}

void Machine::DeliverPending() {
  while (interruptFlag_) {
    int vector = pic_->Pending();
    if (vector < 0) return;
    pic_->Acknowledge();
    bool timer = vector == pic_->TimerVector();
    if (timer) ++timerInterrupts_;
    InterruptVector handler = vectors_[vector];
    // An interrupt gate clears the flag; the return restores it.
    interruptFlag_ = false;
    if (handler) handler();
    interruptFlag_ = true;
    // Told after the handler has returned and the flag is set again.
    if (timer && frontEnd_) frontEnd_->TimerInterrupt();
  }
}

void Machine::WaitForEvent() {
  if (frontEnd_)
    frontEnd_->Wait();
  else
    RunToNextTick();
}

void Machine::RunToNextTick() {
  // With a clock set this does not move Poll's target, because TargetTime then ignores virtual
  // time.
  SetVirtualTime(NextTimerTick());
  Poll();
}

AudioSink& Machine::Audio() {
  if (frontEnd_) return *frontEnd_;
  return *defaultAudio_;
}

void Machine::VideoModeChanging() {
  if (frontEnd_) frontEnd_->VideoModeChanging();
}

}  // namespace platform
