#pragma once
// The VGA: sequencer, CRTC, graphics and attribute controllers, misc output,
// input status, DAC and 4 planes of 64 KiB. The BIOS mode number is only
// remembered; mode 12h is shown from a 640 x 480 array of colour indices
// that the setup program's drawing layer writes directly.

#include <array>
#include <cstdint>

#include "platform/io_registers.h"
#include "platform/machine.h"
#include "platform/picture.h"

namespace platform {

class VgaDevice : public Device {
 public:
  static constexpr uint32_t kPlaneSize = 65536;
  static constexpr int kVisibleWidth = 320;
  static constexpr int kVisibleHeight = 240;
  static constexpr int kFrameWidth = 640;
  static constexpr int kFrameHeight = 480;

  explicit VgaDevice(Machine& machine);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;

  // Video memory at A000:offset: writes go to the planes the map mask
  // selects, reads come from the plane the read map select names.
  void WriteMemory(uint32_t offset, uint8_t value);
  void WriteMemory32(uint32_t offset, uint32_t value);
  uint8_t ReadMemory(uint32_t offset) const;

  // A plane is kept by byte columns of 80-byte lines: the kColumnLines bytes
  // of a column follow one another from the bottom line up, the way the
  // game's canvas keeps its pixels, so that a canvas column lands in one
  // run. Columns start kColumnStride bytes apart, on cache-line boundaries;
  // the 16 bytes past the last whole line follow the last column.
  static constexpr uint32_t kColumns = 80;
  static constexpr uint32_t kColumnLines = kPlaneSize / kColumns;
  static constexpr uint32_t kColumnStride = (kColumnLines + 63) / 64 * 64;
  static constexpr uint32_t kPlaneStorage = kColumns * kColumnStride + (kPlaneSize - kColumns * kColumnLines);
  static uint32_t StorageIndex(uint32_t offset) {
    offset &= kPlaneSize - 1;
    if (offset >= kColumns * kColumnLines) return kColumns * kColumnStride + (offset - kColumns * kColumnLines);
    return offset % kColumns * kColumnStride + (kColumnLines - 1 - offset / kColumns);
  }
  uint8_t PlaneByte(int plane, uint32_t offset) const { return planes_[plane][StorageIndex(offset)]; }
  uint8_t& PlaneByte(int plane, uint32_t offset) { return planes_[plane][StorageIndex(offset)]; }
  // Byte column `column` of a plane from its bottom line: byte j is the line
  // j lines above the bottom one.
  uint8_t* Column(int plane, uint32_t column) { return planes_[plane].data() + column * kColumnStride; }
  // All of a plane as kept (kPlaneStorage bytes), for comparisons.
  const uint8_t* PlaneStorage(int plane) const { return planes_[plane].data(); }

  uint8_t Sequencer(int index) const { return sequencer_[index & 7]; }
  uint8_t Crtc(int index) const { return crtc_[index & 0x1F]; }
  uint8_t Graphics(int index) const { return graphics_[index & 0xF]; }
  uint8_t Attribute(int index) const { return attribute_[index & 0x1F]; }
  uint8_t MiscOutput() const { return misc_; }
  // In bytes of a plane.
  uint16_t StartAddress() const { return uint16_t(crtc_[vga::kStartAddressHigh] << 8 | crtc_[vga::kStartAddressLow]); }
  // Bytes of a plane per displayed line (the offset register, byte mode).
  uint32_t LineBytes() const { return crtc_[vga::kOffset] * 2u; }
  // 256 entries of 6-bit red, green, blue.
  const uint8_t* Dac() const { return dac_.data(); }
  bool AttributeFlipFlopData() const { return flipFlopData_; }
  uint8_t PixelMask() const { return pixelMask_; }

  // The 640 x 480 16-colour frame, row 0 at the top, one colour index per byte.
  uint8_t* Frame16() { return frame16_.data(); }
  const uint8_t* Frame16() const { return frame16_.data(); }

  // The mode byte of the BIOS data area.
  uint8_t BiosMode() const;
  // Records a BIOS mode; 12h also loads the standard 16-colour palette.
  void SetBiosMode(uint8_t mode, bool clear);

  // The visible screen with its DAC colours: the 320 x 240 window at the
  // start address, or the 640 x 480 frame in mode 12h.
  Picture Render() const;

 private:
  uint8_t InputStatus() const;
  void WriteAttribute(uint8_t value);

  alignas(64) std::array<std::array<uint8_t, kPlaneStorage>, 4> planes_{};
  std::array<uint8_t, 8> sequencer_{};
  std::array<uint8_t, 32> crtc_{};
  std::array<uint8_t, 16> graphics_{};
  std::array<uint8_t, 32> attribute_{};
  std::array<uint8_t, 768> dac_{};
  std::array<uint8_t, kFrameWidth * kFrameHeight> frame16_{};
  uint8_t sequencerIndex_ = 0;
  uint8_t crtcIndex_ = 0;
  uint8_t graphicsIndex_ = 0;
  uint8_t attributeIndex_ = 0;
  bool flipFlopData_ = false;
  uint8_t misc_ = 0x67;
  uint8_t dacWrite_ = 0;
  uint8_t dacRead_ = 0;
  int dacWriteComponent_ = 0;
  int dacReadComponent_ = 0;
  uint8_t pixelMask_ = 0xFF;
};

}  // namespace platform
