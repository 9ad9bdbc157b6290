#pragma once

// A short sample file on disk and a host that counts the sounds it is asked to play.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/sample_file.h"
#include "audio/sound_effect_track.h"
#include "counting_host.h"

namespace element_test {

// A four-sample, 8-bit mono file, removed again with the fixture.
class HitSample {
 public:
  HitSample() : path_(std::filesystem::temp_directory_path() / ("t1_hit_" + std::to_string(::getpid()) + ".wau")) {
    std::ofstream(path_, std::ios::binary) << ::SampleFile(22050, {1, 2, 3, 4});
  }
  ~HitSample() { std::filesystem::remove(path_); }
  SoundEffectTrack Track() const { return SoundEffectTrack(path_.c_str()); }

 private:
  std::filesystem::path path_;
};

}  // namespace element_test
