#include "platform/screen_watch.h"

#include <cstring>

namespace platform {

namespace {

constexpr size_t kFrameBytes = size_t(VgaDevice::kFrameWidth) * VgaDevice::kFrameHeight;

// Walks the pieces the picture is made of, either comparing each with the
// copy kept so far or taking it into the copy. A few large pieces rather
// than many small ones: this runs on every wait.
class Pieces {
 public:
  Pieces(std::vector<uint8_t>& kept, bool take) : kept_(kept), take_(take) {}

  void Add(const void* bytes, size_t size) {
    if (take_) {
      kept_.insert(kept_.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    } else {
      same_ = same_ && at_ + size <= kept_.size() && std::memcmp(kept_.data() + at_, bytes, size) == 0;
    }
    at_ += size;
  }
  bool Same() const { return same_ && at_ == kept_.size(); }

 private:
  std::vector<uint8_t>& kept_;
  bool take_;
  bool same_ = true;
  size_t at_ = 0;
};

void Walk(const VgaDevice& vga, Pieces& pieces) {
  const uint8_t mode = vga.BiosMode();
  const uint8_t mask = vga.PixelMask();
  pieces.Add(&mode, 1);
  pieces.Add(&mask, 1);
  pieces.Add(vga.Dac(), 768);
  if (mode == 0x12) {
    uint8_t attributes[0x15];
    for (int i = 0; i <= 0x14; ++i) attributes[i] = vga.Attribute(i);
    pieces.Add(attributes, sizeof attributes);
    pieces.Add(vga.Frame16(), kFrameBytes);
    return;
  }
  const uint32_t start = vga.StartAddress();
  const uint32_t lineBytes = vga.LineBytes();
  pieces.Add(&start, sizeof start);
  pieces.Add(&lineBytes, sizeof lineBytes);
  constexpr uint32_t kLines = VgaDevice::kVisibleHeight;
  if (lineBytes != VgaDevice::kColumns || start % lineBytes != 0 ||
      start / lineBytes + kLines > VgaDevice::kColumnLines) {
    // A window the byte columns do not hold whole: the planes whole.
    for (int plane = 0; plane < 4; ++plane) pieces.Add(vga.PlaneStorage(plane), VgaDevice::kPlaneStorage);
    return;
  }
  // Each byte column shows one run, from the window's bottom line up.
  const uint32_t bottom = start + (kLines - 1) * lineBytes;
  for (int plane = 0; plane < 4; ++plane) {
    for (uint32_t column = 0; column < VgaDevice::kVisibleWidth / 4; ++column) {
      pieces.Add(vga.PlaneStorage(plane) + VgaDevice::StorageIndex(bottom + column), kLines);
    }
  }
}

}  // namespace

bool ScreenWatch::Changed(const VgaDevice& vga) {
  Pieces compare(seen_, false);
  Walk(vga, compare);
  if (compare.Same()) return false;
  seen_.clear();
  Pieces take(seen_, true);
  Walk(vga, take);
  return true;
}

}  // namespace platform
