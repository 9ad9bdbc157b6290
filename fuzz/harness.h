#pragma once

// What the fuzz targets share. A failure report is a clean end of an input:
// the handler returns, as the tests' capture does, and the reader goes on as
// every check in it is written to, breaking its stream and stopping. Readers
// that open a file by name get the input as a file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the input to this process's scratch file and answers its name.
const std::string& AsFile(const uint8_t* data, size_t size);

}  // namespace fuzz
