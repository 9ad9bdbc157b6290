#include "platform/vga.h"

#include <cstring>

#include "platform/bios.h"
#include "platform/memory.h"

namespace platform {

namespace {
// A 25.175 MHz dot clock: 800 dots a line, 525 lines a frame (about 60 Hz).
constexpr uint64_t kFrameCycles = kPitHz * 800 * 525 / 25175000;
constexpr uint64_t kLines = 525;
constexpr uint64_t kDisplayedLines = 480;
constexpr uint64_t kRetraceFirst = 490;
constexpr uint64_t kRetraceEnd = 492;
constexpr uint64_t kDots = 800;
constexpr uint64_t kDisplayedDots = 640;

constexpr uint8_t kEgaAttributes[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                        0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
}  // namespace

VgaDevice::VgaDevice(Machine& machine) : Device(machine) {
  sequencer_[0x02] = 0x0F;
  crtc_[0x13] = 0x28;
}

uint8_t VgaDevice::InputStatus() const {
  uint64_t inFrame = machine_.Now() % kFrameCycles;
  uint64_t line = inFrame * kLines / kFrameCycles;
  uint64_t dot = (inFrame * kLines % kFrameCycles) * kDots / kFrameCycles;
  bool retrace = line >= kRetraceFirst && line < kRetraceEnd;
  bool blank = line >= kDisplayedLines || dot >= kDisplayedDots;
  return uint8_t((retrace ? 0x08 : 0) | (blank ? 0x01 : 0));
}

uint8_t VgaDevice::In(uint16_t port) {
  switch (port) {
    case 0x3C0:
      return attributeIndex_;
    case 0x3C1:
      return attribute_[attributeIndex_ & 0x1F];
    case 0x3C4:
      return sequencerIndex_;
    case 0x3C5:
      return sequencer_[sequencerIndex_ & 7];
    case 0x3C6:
      return pixelMask_;
    case 0x3C7:
      return dacWriteComponent_ == 0 && dacReadComponent_ == 0 ? 0x00 : 0x03;
    case 0x3C8:
      return dacWrite_;
    case 0x3C9: {
      uint8_t value = dac_[dacRead_ * 3 + dacReadComponent_];
      if (++dacReadComponent_ == 3) {
        dacReadComponent_ = 0;
        ++dacRead_;
      }
      return value;
    }
    case 0x3CC:
      return misc_;
    case 0x3CE:
      return graphicsIndex_;
    case 0x3CF:
      return graphics_[graphicsIndex_ & 0xF];
    case 0x3D4:
      return crtcIndex_;
    case 0x3D5:
      return crtc_[crtcIndex_ & 0x1F];
    case 0x3DA:
      flipFlopData_ = false;
      return InputStatus();
    default:
      return 0xFF;
  }
}

void VgaDevice::WriteAttribute(uint8_t value) {
  if (!flipFlopData_)
    attributeIndex_ = value & 0x3F;
  else
    attribute_[attributeIndex_ & 0x1F] = value;
  flipFlopData_ = !flipFlopData_;
}

void VgaDevice::Out(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x3C0:
      WriteAttribute(value);
      break;
    case 0x3C2:
      misc_ = value;
      break;
    case 0x3C4:
      sequencerIndex_ = value;
      break;
    case 0x3C5:
      sequencer_[sequencerIndex_ & 7] = value;
      break;
    case 0x3C6:
      pixelMask_ = value;
      break;
    case 0x3C7:
      dacRead_ = value;
      dacReadComponent_ = 0;
      break;
    case 0x3C8:
      dacWrite_ = value;
      dacWriteComponent_ = 0;
      break;
    case 0x3C9:
      dac_[dacWrite_ * 3 + dacWriteComponent_] = value & 0x3F;
      if (++dacWriteComponent_ == 3) {
        dacWriteComponent_ = 0;
        ++dacWrite_;
      }
      break;
    case 0x3CE:
      graphicsIndex_ = value;
      break;
    case 0x3CF:
      graphics_[graphicsIndex_ & 0xF] = value;
      break;
    case 0x3D4:
      crtcIndex_ = value;
      break;
    case 0x3D5: {
      int index = crtcIndex_ & 0x1F;
      // Bit 7 of 11h write-protects registers 0-7 (bit 4 of 07h stays writable).
      if (index <= 7 && (crtc_[0x11] & 0x80)) {
        if (index == 7) crtc_[7] = uint8_t((crtc_[7] & ~0x10) | (value & 0x10));
        break;
      }
      crtc_[index] = value;
      break;
    }
    default:
      break;
  }
}

void VgaDevice::WriteMemory(uint32_t offset, uint8_t value) {
  uint8_t mask = sequencer_[0x02];
  for (int plane = 0; plane < 4; ++plane)
    if (mask & (1u << plane)) planes_[plane][offset & 0xFFFF] = value;
}

void VgaDevice::WriteMemory32(uint32_t offset, uint32_t value) {
  uint8_t mask = sequencer_[0x02];
  for (int plane = 0; plane < 4; ++plane)
    if (mask & (1u << plane)) std::memcpy(&planes_[plane][offset], &value, 4);
}

uint8_t VgaDevice::ReadMemory(uint32_t offset) const { return planes_[graphics_[0x04] & 3][offset & 0xFFFF]; }

uint8_t VgaDevice::BiosMode() const {
  return *machine_.Memory().Linear((uint32_t(bios::kDataSegment) << 4) + bios::kVideoMode, 1);
}

void VgaDevice::SetBiosMode(uint8_t mode, bool clear) {
  *machine_.Memory().Linear((uint32_t(bios::kDataSegment) << 4) + bios::kVideoMode, 1) = mode;
  if (mode != 0x12) return;
  for (int i = 0; i < 16; ++i) attribute_[i] = kEgaAttributes[i];
  attribute_[0x10] = 0x01;
  attribute_[0x12] = 0x0F;
  attribute_[0x14] = 0x00;
  // The 64 EGA colours: bits 0-2 give 2/3 of blue, green, red, bits 3-5 1/3.
  for (int i = 0; i < 64; ++i) {
    auto level = [i](int high, int low) { return uint8_t(((i >> high) & 1) * 42 + ((i >> low) & 1) * 21); };
    dac_[i * 3 + 0] = level(2, 5);
    dac_[i * 3 + 1] = level(1, 4);
    dac_[i * 3 + 2] = level(0, 3);
  }
  if (clear) frame16_.fill(0);
}

Picture VgaDevice::Render() const {
  // The DAC's colours on the 8-bit scale, looked up once per picture.
  uint8_t colours[256][3];
  for (int index = 0; index < 256; ++index)
    for (int c = 0; c < 3; ++c) colours[index][c] = WidenDac(dac_[(index & pixelMask_) * 3 + c]);
  Picture picture;
  if (BiosMode() == 0x12) {
    picture.width = kFrameWidth;
    picture.height = kFrameHeight;
    picture.rgb.resize(size_t(kFrameWidth) * kFrameHeight * 3);
    uint8_t colourSelect = uint8_t((attribute_[0x14] & 0x0C) << 4);
    uint8_t shown[16];
    for (int i = 0; i < 16; ++i) shown[i] = uint8_t((attribute_[i] & 0x3F) | colourSelect);
    uint8_t* out = picture.rgb.data();
    for (int i = 0; i < kFrameWidth * kFrameHeight; ++i, out += 3)
      std::memcpy(out, colours[shown[frame16_[i] & 0x0F]], 3);
    return picture;
  }
  picture.width = kVisibleWidth;
  picture.height = kVisibleHeight;
  picture.rgb.resize(size_t(kVisibleWidth) * kVisibleHeight * 3);
  uint32_t start = StartAddress();
  uint8_t* out = picture.rgb.data();
  for (int y = 0; y < kVisibleHeight; ++y)
    for (int x = 0; x < kVisibleWidth; ++x, out += 3) {
      uint32_t offset = (start + uint32_t(y) * LineBytes() + uint32_t(x) / 4) & 0xFFFF;
      std::memcpy(out, colours[planes_[x & 3][offset]], 3);
    }
  return picture;
}

}  // namespace platform
