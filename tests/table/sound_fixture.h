#pragma once

// A short sample file on disk and a player that counts what it is asked to play.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "counting_player.h"
#include "audio/sound_effect_track.h"
#include "audio/sound_player.h"
#include "table/table_sound.h"

namespace element_test {

// A four-sample, 8-bit mono file, removed again with the fixture.
class SampleFile {
 public:
  SampleFile() : path_(std::filesystem::temp_directory_path() / ("t1_hit_" + std::to_string(::getpid()) + ".wau")) {
    std::string out = "RIFF";
    auto put = [&](uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    };
    put(40, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(22050, 4);
    put(1, 2);
    put(8, 2);
    out += "data";
    put(4, 4);
    out += std::string("\x01\x02\x03\x04", 4);
    std::ofstream(path_, std::ios::binary) << out;
  }
  ~SampleFile() { std::filesystem::remove(path_); }
  SoundEffectTrack Track() const { return SoundEffectTrack(path_.c_str()); }

 private:
  std::filesystem::path path_;
};


}  // namespace element_test
