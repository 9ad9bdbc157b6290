// A full-screen copy of the canvas to video memory against a plain memcpy of
// the same 76800 bytes.

#include <cstring>
#include <vector>

#include "common/ratio_reporter.h"
#include "graphics/video_medium.h"
#include "platform/machine.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr size_t kBytes = kWidth * kHeight;

std::vector<uint8_t> Canvas() {
  std::vector<uint8_t> canvas(kBytes);
  for (size_t i = 0; i < kBytes; ++i) {
    canvas[i] = static_cast<uint8_t>(i * 7 + i / 240);
  }
  return canvas;
}

void BM_PutBufferToVRAM(benchmark::State& state) {
  platform::Machine machine;
  VideoMedium screen(nullptr);
  const std::vector<uint8_t> canvas = Canvas();
  for (auto _ : state) {
    VideoMedium::PutBufferToVRAM(0, 0, kWidth, kHeight, canvas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutBufferToVRAM);

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> canvas = Canvas();
  std::vector<uint8_t> screen(kBytes);
  for (auto _ : state) {
    std::memcpy(screen.data(), canvas.data(), kBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunComparisons(argc, argv, {{"screen", "BM_PutBufferToVRAM", "BM_Memcpy"}});
}
