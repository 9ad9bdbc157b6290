// Copies of canvas blocks to video memory against a plain memcpy of the same
// bytes: the full screen (76800 bytes), a 32 x 32 sprite and a 320 x 8 strip
// such as a scroll exposes.

#include <cstring>
#include <vector>

#include "common/ratio_reporter.h"
#include "graphics/video_medium.h"
#include "platform/machine.h"

namespace {

struct Block {
  int x, y, width, height;
};

// By the benchmark's argument.
constexpr Block kBlocks[] = {{0, 0, 320, 240}, {101, 300, 32, 32}, {0, 500, 320, 8}};

std::vector<uint8_t> Canvas(const Block& block) {
  std::vector<uint8_t> canvas(static_cast<size_t>(block.width) * block.height);
  for (size_t i = 0; i < canvas.size(); ++i) {
    canvas[i] = static_cast<uint8_t>(i * 7 + i / 240);
  }
  return canvas;
}

void BM_PutBufferToVRAM(benchmark::State& state) {
  const Block& block = kBlocks[state.range(0)];
  platform::Machine machine;
  VideoMedium screen(nullptr);
  const std::vector<uint8_t> canvas = Canvas(block);
  for (auto _ : state) {
    VideoMedium::PutBufferToVRAM(block.x, block.y, block.width, block.height, canvas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutBufferToVRAM)->DenseRange(0, 2);

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> canvas = Canvas(kBlocks[state.range(0)]);
  std::vector<uint8_t> screen(canvas.size());
  for (auto _ : state) {
    std::memcpy(screen.data(), canvas.data(), canvas.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunComparisons(argc, argv,
                               {{"screen", "BM_PutBufferToVRAM/0", "BM_Memcpy/0"},
                                {"screen_32x32", "BM_PutBufferToVRAM/1", "BM_Memcpy/1"},
                                {"screen_320x8", "BM_PutBufferToVRAM/2", "BM_Memcpy/2"}});
}
