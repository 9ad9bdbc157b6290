#include "platform/screen_watch.h"

#include <algorithm>

namespace platform {

bool ScreenWatch::Changed(const VgaDevice& vga) {
  now_.clear();
  const uint8_t mode = vga.BiosMode();
  now_.push_back(mode);
  now_.push_back(vga.PixelMask());
  const uint8_t* dac = vga.Dac();
  now_.insert(now_.end(), dac, dac + 768);
  if (mode == 0x12) {
    for (int i = 0; i <= 0x14; ++i) now_.push_back(vga.Attribute(i));
    const uint8_t* frame = vga.Frame16();
    now_.insert(now_.end(), frame, frame + VgaDevice::kFrameWidth * VgaDevice::kFrameHeight);
  } else {
    const uint32_t start = vga.StartAddress();
    now_.push_back(uint8_t(start));
    now_.push_back(uint8_t(start >> 8));
    now_.push_back(uint8_t(vga.LineBytes()));
    now_.push_back(uint8_t(vga.LineBytes() >> 8));
    // The bytes of each plane that the visible lines read, as Render reads them.
    constexpr uint32_t kLineSpan = VgaDevice::kVisibleWidth / 4;
    for (int plane = 0; plane < 4; ++plane) {
      const uint8_t* bytes = vga.Plane(plane);
      for (uint32_t y = 0; y < VgaDevice::kVisibleHeight; ++y) {
        const uint32_t offset = (start + y * vga.LineBytes()) & 0xFFFF;
        const uint32_t first = std::min(kLineSpan, VgaDevice::kPlaneSize - offset);
        now_.insert(now_.end(), bytes + offset, bytes + offset + first);
        now_.insert(now_.end(), bytes, bytes + (kLineSpan - first));
      }
    }
  }
  if (now_ == seen_) return false;
  seen_.swap(now_);
  return true;
}

}  // namespace platform
