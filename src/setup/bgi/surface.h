#pragma once

#include <cstdint>

namespace bgi {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Where the drawing layer puts its pixels: a 640 x 480 frame of 4-bit colour indices and the
// 16 palette registers that give each index its colour (6-bit EGA values).
class Surface {
 public:
  virtual ~Surface() = default;
  virtual std::uint8_t* Pixels() = 0;  // kScreenWidth * kScreenHeight indices, row after row
  virtual void SetPaletteRegister(int index, std::uint8_t egaColour) = 0;
};

}  // namespace bgi
