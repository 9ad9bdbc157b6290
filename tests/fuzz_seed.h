#pragma once

// What the tests write doubles as seeds for the fuzz targets: with
// JADEFLIP_FUZZ_SEEDS set to a folder, each file is also saved in the
// subfolder of the target that reads its kind.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

inline void SaveFuzzSeed(const char* target, const std::string& bytes) {
  const char* folder = std::getenv("JADEFLIP_FUZZ_SEEDS");
  if (folder == nullptr || *folder == '\0') return;
  const std::string path = std::string(folder) + "/" + target + "/" + std::to_string(std::hash<std::string>{}(bytes));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
