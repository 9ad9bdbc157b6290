// Build-time generator: bakes the fonts the setup program draws with into C++ sources, so the
// program needs no font file when it runs.
#include <cstdio>
#include <string>

#include "cjk_labels.h"
#include "stroke_table.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: labelgen labels FONT.ttc OUT.cpp | labelgen strokes FONT.jhf OUT.cpp\n");
    return 1;
  }
  const std::string mode = argv[1];
  std::string error;
  if (mode == "labels") {
    error = WriteLabelSource(argv[2], argv[3]);
  } else if (mode == "strokes") {
    error = WriteStrokeSource(argv[2], argv[3]);
  } else {
    error = "unknown mode " + mode;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "labelgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
