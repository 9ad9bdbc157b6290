// modrender FILE.MOD [--repeat N] [--rate R] -o OUT.wav
// Plays a module through the game's software player and writes what the
// card would have played as an 8-bit unsigned mono WAV file.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "audio/render_player.h"
#include "platform/wav_writer.h"

namespace {

// A song that jumps back on itself never ends; rendering stops here.
constexpr int32_t kMaxSeconds = 30 * 60;

int Usage() {
  std::fputs("usage: modrender FILE.MOD [--repeat N] [--rate R] -o OUT.wav\n", stderr);
  return 1;
}

bool ParseNumber(const char* text, int32_t& value) {
  const char* end = text + std::strlen(text);
  auto [rest, error] = std::from_chars(text, end, value);
  return error == std::errc() && rest == end;
}

}  // namespace

int main(int argc, char** argv) {
  const char* input = nullptr;
  const char* output = nullptr;
  int32_t repeat = 1;
  int32_t rate = 22050;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-o" && hasValue) {
      output = argv[++i];
    } else if (arg == "--repeat" && hasValue) {
      if (!ParseNumber(argv[++i], repeat) || repeat < 0) {
        std::fputs("modrender: --repeat takes a count of 0 or more\n", stderr);
        return 1;
      }
    } else if (arg == "--rate" && hasValue) {
      if (!ParseNumber(argv[++i], rate)) return Usage();
    } else if (input == nullptr && !arg.starts_with("-")) {
      input = argv[i];
    } else {
      return Usage();
    }
  }
  if (input == nullptr || output == nullptr) return Usage();

  std::ifstream file(input, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "modrender: cannot open \"%s\"\n", input);
    return 1;
  }
  RenderPlayer player(rate);
  player.PlayModule(file, repeat);
  if (player.IsIdle()) {
    std::fprintf(stderr, "modrender: \"%s\" is not a whole module\n", input);
    return 1;
  }
  if (!player.RenderToEnd(static_cast<size_t>(kMaxSeconds) * SoundPlayer::Rate())) {
    std::fprintf(stderr, "modrender: the song does not end; stopped after %d seconds\n", kMaxSeconds);
  }
  return platform::WriteWav(output, static_cast<uint32_t>(SoundPlayer::Rate()), player.Samples()) ? 0 : 1;
}
