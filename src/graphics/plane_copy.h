#pragma once

#include <cstdint>

// Copies the columns of one VGA plane out of a column-major block: `count`
// bytes a line, taken from every fourth column (`column` is the first, the
// column stride is `stride`), for `rows` rows. Row r lands on the line
// (rows - 1 - r) lines below `topLine`, so the block's bottom row goes last.
void CopyToPlane(uint8_t* topLine, int lineBytes, const uint8_t* column, int count, int rows, int stride);
