// Renders whole modules to 8-bit unsigned mono at 22050 per second with the
// game's module player and with libxmp (nearest-sample interpolation), then
// compares the two for each channel count.
#include <xmp.h>

#include <map>
#include <sstream>
#include <string>

#include "audio/module_song.h"
#include "audio/render_player.h"
#include "common/ratio_reporter.h"
#include "support/module_builder.h"

namespace {

constexpr int32_t kRate = 22050;

// A busy song: every channel starts a note on every other row, with the
// effects songs use most, over four patterns.
std::string BusyModule(int channels) {
  ModuleBuilder module(channels);
  for (int i = 0; i < 4; ++i) {
    std::vector<int8_t> wave(4000);
    // The remainder runs from 0 to 199, so samples stay within -100 to 99 and fit int8_t: at s =
    // 10 the first wave has 30 - 100 = -70. The factor i + 3 makes each later wave climb faster.
    for (size_t s = 0; s < wave.size(); ++s) wave[s] = static_cast<int8_t>((s * (i + 3)) % 200 - 100);
    module.AddInstrument(wave, static_cast<uint8_t>(40 + 8 * i), 1000, 3000);
  }
  module.SetOrders({0, 1, 2, 3});
  const uint8_t effects[][2] = {{0x0, 0x37}, {0x4, 0x46}, {0xA, 0x02}, {0x0, 0x00},
                                {0x6, 0x10}, {0x1, 0x01}, {0x2, 0x01}, {0xC, 0x30}};
  for (int pattern = 0; pattern < 4; ++pattern) {
    for (int row = 0; row < 64; row += 2) {
      for (int c = 0; c < channels; ++c) {
        // Neighbouring channels differ by one in k, which picks note, instrument and effect.
        // Pattern 1, row 2, channel 3 gives k = 69: note value 200 + 2553 % 600 = 353, instrument
        // 2, effect pair 5. Rows go up in twos, so one channel meets four of the eight pairs and
        // its neighbour the other four.
        const int k = pattern * 64 + row + c;
        module.SetCell(pattern, row, c, static_cast<uint16_t>(200 + (k * 37) % 600), static_cast<uint8_t>(1 + k % 4),
                       effects[k % 8][0], effects[k % 8][1]);
      }
    }
  }
  return module.Bytes();
}

// Built on first use and kept, so both players get the same bytes and the building stays out of
// the timed loops. References into a std::map stay valid when another channel count is added.
const std::string& Module(int channels) {
  static std::map<int, std::string> modules;
  auto& bytes = modules[channels];
  if (bytes.empty()) bytes = BusyModule(channels);
  return bytes;
}

void Ours(benchmark::State& state) {
  static RenderPlayer tables(kRate);
  const std::string& bytes = Module(static_cast<int>(state.range(0)));
  int16_t sums[1024];
  uint8_t out[1024];
  int64_t samples = 0;
  for (auto _ : state) {
    std::istringstream file(bytes);
    ModuleSong song(file, 1);
    for (int32_t more = 1; more != 0;) {
      // Cleared for each block, so that no sums of the one before are left in it.
      std::fill(std::begin(sums), std::end(sums), 0);
      more = song.Mix(sums, 1024);
      SoftwarePlayer::Convert(sums, out, 1024);
      benchmark::DoNotOptimize(out);
      // The last block counts in full even if the song ends within it.
      samples += 1024;
    }
  }
  state.counters["samples"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
}

void Xmp(benchmark::State& state) {
  const std::string& bytes = Module(static_cast<int>(state.range(0)));
  xmp_context context = xmp_create_context();
  int64_t samples = 0;
  for (auto _ : state) {
    xmp_load_module_from_memory(context, const_cast<char*>(bytes.data()), static_cast<long>(bytes.size()));
    xmp_start_player(context, kRate, XMP_FORMAT_8BIT | XMP_FORMAT_UNSIGNED | XMP_FORMAT_MONO);
    // libxmp takes these settings only once the player is started, so they follow
    // xmp_start_player.
    xmp_set_player(context, XMP_PLAYER_INTERP, XMP_INTERP_NEAREST);
    xmp_set_player(context, XMP_PLAYER_DSP, 0);
    xmp_frame_info info;
    while (xmp_play_frame(context) == 0) {
      xmp_get_frame_info(context, &info);
      // libxmp would go round the song again; the first frame of a second pass ends the run before
      // its samples are counted.
      if (info.loop_count > 0) break;
      benchmark::DoNotOptimize(info.buffer);
      // The size is in bytes, which equals samples in 8-bit mono.
      samples += info.buffer_size;
    }
    xmp_end_player(context);
    xmp_release_module(context);
  }
  xmp_free_context(context);
  state.counters["samples"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
}

BENCHMARK(Ours)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Xmp)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunComparisons(argc, argv,
                               {{"mix_4ch_module", "Ours/4", "Xmp/4"}, {"mix_8ch_module", "Ours/8", "Xmp/8"}});
}
