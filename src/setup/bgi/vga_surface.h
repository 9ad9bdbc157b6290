#pragma once

#include "setup/bgi/surface.h"

namespace bgi {

// The virtual PC's VGA in BIOS mode 12h: the frame it shows and its attribute palette.
class VgaSurface : public Surface {
 public:
  // Switches the adapter to mode 12h; the destructor restores text mode 03h.
  VgaSurface();
  ~VgaSurface() override;
  VgaSurface(const VgaSurface&) = delete;
  VgaSurface& operator=(const VgaSurface&) = delete;

  std::uint8_t* Pixels() override;
  void SetPaletteRegister(int index, std::uint8_t egaColour) override;
};

}  // namespace bgi
