/*
 * Keeps the VGA's registers, palette and planes as plain arrays and draws from them on request.
 * Port writes only store values, mostly through an index register that must be set before its data
 * port is used; memory writes are spread over the planes by the map mask. Nothing is drawn as
 * writes arrive: Render reads the state as it stands and picks its source by the BIOS mode byte.
 * Display timing is computed from the machine's clock, not stored.
 */
#include "platform/vga.h"

#include <cstring>

#include "platform/bios.h"
#include "platform/io_registers.h"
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
  // Starts with all four planes writable and an offset of 28h, which LineBytes doubles to 80
  // bytes, or 320 pixels, a line.
  sequencer_[vga::kMapMask] = 0x0F;
  crtc_[vga::kOffset] = 0x28;
}

uint8_t VgaDevice::InputStatus() const {
  // The beam's place follows from the time alone. Halfway through a frame, line is 262, so neither
  // retrace nor the lower blank is reported; the remainder of that division, scaled to 800, is the
  // dot within the line.
  uint64_t inFrame = machine_.Now() % kFrameCycles;
  uint64_t line = inFrame * kLines / kFrameCycles;
  uint64_t dot = (inFrame * kLines % kFrameCycles) * kDots / kFrameCycles;
  bool retrace = line >= kRetraceFirst && line < kRetraceEnd;
  bool blank = line >= kDisplayedLines || dot >= kDisplayedDots;
  return uint8_t((retrace ? vga::kVerticalRetrace : 0) | (blank ? vga::kDisplayDisabled : 0));
}

uint8_t VgaDevice::In(uint16_t port) {
  switch (port) {
    case vga::kAttributePort:
      return attributeIndex_;
    case vga::kAttributeRead:
      return attribute_[attributeIndex_ & 0x1F];
    case vga::kSequencerIndex:
      return sequencerIndex_;
    case vga::kSequencerData:
      return sequencer_[sequencerIndex_ & 7];
    case vga::kPixelMask:
      return pixelMask_;
    case vga::kDacReadIndex:
      // Answers 0 only when neither the reading nor the writing side is partway through a colour.
      return dacWriteComponent_ == 0 && dacReadComponent_ == 0 ? 0x00 : 0x03;
    case vga::kDacWriteIndex:
      return dacWrite_;
    case vga::kDacData: {
      uint8_t value = dac_[dacRead_ * 3 + dacReadComponent_];
      if (++dacReadComponent_ == 3) {
        dacReadComponent_ = 0;
        // An 8-bit index, so it wraps from 255 to 0 and the lookup stays within the 768 bytes.
        ++dacRead_;
      }
      return value;
    }
    case vga::kMiscOutputRead:
      return misc_;
    case vga::kGraphicsIndex:
      return graphicsIndex_;
    case vga::kGraphicsData:
      return graphics_[graphicsIndex_ & 0xF];
    case vga::kCrtcIndex:
      return crtcIndex_;
    case vga::kCrtcData:
      return crtc_[crtcIndex_ & 0x1F];
    case vga::kInputStatus1:
      // Reading the status makes the next attribute port write an index; programs do this first
      // because they cannot otherwise know which half is expected.
      flipFlopData_ = false;
      return InputStatus();
    default:
      return 0xFF;
  }
}

// One port takes index and value in turn. After a status read, writing 10h and then 41h puts 41h
// into register 10h. The index keeps bit 5, which is masked off when choosing the register.
void VgaDevice::WriteAttribute(uint8_t value) {
  if (!flipFlopData_)
    attributeIndex_ = value & 0x3F;
  else
    attribute_[attributeIndex_ & 0x1F] = value;
  flipFlopData_ = !flipFlopData_;
}

void VgaDevice::Out(uint16_t port, uint8_t value) {
  switch (port) {
    case vga::kAttributePort:
      WriteAttribute(value);
      break;
    case vga::kMiscOutputWrite:
      misc_ = value;
      break;
    case vga::kSequencerIndex:
      sequencerIndex_ = value;
      break;
    case vga::kSequencerData:
      sequencer_[sequencerIndex_ & 7] = value;
      break;
    case vga::kPixelMask:
      pixelMask_ = value;
      break;
    case vga::kDacReadIndex:
      dacRead_ = value;
      dacReadComponent_ = 0;
      break;
    case vga::kDacWriteIndex:
      dacWrite_ = value;
      dacWriteComponent_ = 0;
      break;
    case vga::kDacData:
      dac_[dacWrite_ * 3 + dacWriteComponent_] = value & 0x3F;
      if (++dacWriteComponent_ == 3) {
        dacWriteComponent_ = 0;
        ++dacWrite_;
      }
      break;
    case vga::kGraphicsIndex:
      graphicsIndex_ = value;
      break;
    case vga::kGraphicsData:
      graphics_[graphicsIndex_ & 0xF] = value;
      break;
    case vga::kCrtcIndex:
      crtcIndex_ = value;
      break;
    case vga::kCrtcData: {
      int index = crtcIndex_ & 0x1F;
      // Registers 0-7 can be write-protected; line compare's bit 8 stays writable.
      if (index <= vga::kOverflow && (crtc_[vga::kVerticalRetraceEnd] & vga::kProtectRegisters)) {
        if (index == vga::kOverflow)
          crtc_[index] = uint8_t((crtc_[index] & ~vga::kLineCompareBit8) | (value & vga::kLineCompareBit8));
        break;
      }
      crtc_[index] = value;
      break;
    }
    default:
      break;
  }
}

// With map mask 0Fh one byte sets four neighbouring pixels; with 05h only planes 0 and 2 change.
// Offsets wrap at 64 KiB in StorageIndex. Of the registers, only the map mask affects the write.
void VgaDevice::WriteMemory(uint32_t offset, uint8_t value) {
  uint8_t mask = sequencer_[vga::kMapMask];
  const uint32_t at = StorageIndex(offset);
  for (int plane = 0; plane < 4; ++plane)
    if (mask & (1u << plane)) planes_[plane][at] = value;
}

// Low byte first: 44332211h puts 11h at offset and 44h at offset + 3, each wrapping on its own.
void VgaDevice::WriteMemory32(uint32_t offset, uint32_t value) {
  for (uint32_t i = 0; i < 4; ++i) WriteMemory(offset + i, uint8_t(value >> (8 * i)));
}

uint8_t VgaDevice::ReadMemory(uint32_t offset) const { return PlaneByte(graphics_[vga::kReadMapSelect] & 3, offset); }

// The mode lives in the machine's memory, not in a member, so a program that writes this byte
// itself also changes what Render draws.
uint8_t VgaDevice::BiosMode() const {
  return *machine_.Memory().Linear((uint32_t(bios::kDataSegment) << 4) + bios::kVideoMode, 1);
}

void VgaDevice::SetBiosMode(uint8_t mode, bool clear) {
  *machine_.Memory().Linear((uint32_t(bios::kDataSegment) << 4) + bios::kVideoMode, 1) = mode;
  // For other modes only the byte is recorded; registers, palette and video memory stay, whatever
  // `clear` says.
  if (mode != 0x12) return;
  for (int i = 0; i < 16; ++i) attribute_[i] = kEgaAttributes[i];
  attribute_[vga::kAttributeModeControl] = 0x01;
  attribute_[vga::kColorPlaneEnable] = 0x0F;
  attribute_[vga::kColorSelect] = 0x00;
  // The 64 EGA colours: bits 0-2 give 2/3 of blue, green, red, bits 3-5 1/3.
  for (int i = 0; i < 64; ++i) {
    // Attribute 6 holds 14h, bits 2 and 4: red is 42, green 21 and blue 0, which is brown. 38h has
    // only the three low-weight bits, giving dark grey at 21 each.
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
  // The pixel mask is applied while building the table, so the loops below can look up raw pixel
  // values directly.
  for (int index = 0; index < 256; ++index)
    for (int c = 0; c < 3; ++c) colours[index][c] = WidenDac(dac_[(index & pixelMask_) * 3 + c]);
  Picture picture;
  if (BiosMode() == 0x12) {
    picture.width = kFrameWidth;
    picture.height = kFrameHeight;
    picture.rgb.resize(size_t(kFrameWidth) * kFrameHeight * 3);
    // Bits 2-3 of colour select become bits 6-7 of the DAC index: with 04h, attribute 3Fh shows
    // entry 7Fh.
    uint8_t colourSelect = uint8_t((attribute_[vga::kColorSelect] & 0x0C) << 4);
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
  const uint32_t start = StartAddress();
  const uint32_t lineBytes = LineBytes();
  uint8_t* out = picture.rgb.data();
  // Each offset gives the four pixels of one byte in the four planes.
  for (uint32_t y = 0; y < kVisibleHeight; ++y) {
    for (uint32_t column = 0; column < kVisibleWidth / 4; ++column) {
      // Goes through StorageIndex for each byte, so a window that runs past the end of a plane
      // continues at its start.
      const uint32_t at = StorageIndex(start + y * lineBytes + column);
      // The plane is the pixel's place within its group of four: x = 13 is column 3, plane 1.
      for (int plane = 0; plane < 4; ++plane, out += 3) std::memcpy(out, colours[planes_[plane][at]], 3);
    }
  }
  return picture;
}

}  // namespace platform
