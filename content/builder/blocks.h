#pragma once

#include <cstdint>
#include <vector>

// Pixel blocks in the game's picture formats, made from pixels given row by
// row from the top. Each pixel's byte in the block is reachable through its
// slot, so the colours can be filled in once the palette is known.
namespace content {

struct Block {
  uint8_t* bytes = nullptr;     // made with new[], handed to a picture store
  std::vector<uint8_t*> slots;  // per pixel, top row first; nullptr where transparent
};

// Raw columns, bottom pixel first.
Block BitimageBlock(int width, int height);
// Run-length columns (skip, run, pixels), bottom to top; `opaque` per pixel,
// top row first. Column starts count from the end of the column table.
Block RunLengthBlock(int width, int height, const std::vector<bool>& opaque);

}  // namespace content
