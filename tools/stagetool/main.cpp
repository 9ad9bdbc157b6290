// stagetool: object streams as text and back.
//   stagetool dump FILE            prints FILE (.stg: a stage; otherwise depth-0 objects)
//   stagetool build TEXT -o FILE   writes the binary form of a dump's text
//   stagetool classes DIR          lists every class and the files in DIR that use it

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "stagetool/build.h"
#include "stagetool/census.h"
#include "stagetool/dump.h"

namespace {

int Usage() {
  std::cerr << "usage: stagetool dump FILE\n       stagetool build TEXT -o FILE\n       stagetool classes DIR\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "stagetool: " << message << '\n';
  return 1;
}

bool IsStage(std::string path) {
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".stg") == 0;
}

int Dump(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail("cannot open " + path);
  // Printed only once the whole file has been read.
  std::ostringstream text;
  text << "# stagetool dump of " << path << '\n';
  if (!IsStage(path)) {
    DumpObjects(file, text);
  } else if (!DumpStage(file, text)) {
    return Fail(path + ": stage files need the stage root class " + kStageRootClass +
                ", which this stagetool does not have yet");
  }
  std::cout << text.str();
  return 0;
}

int Build(const std::string& textPath, const std::string& outPath) {
  std::ifstream text(textPath);
  if (!text) return Fail("cannot open " + textPath);
  std::ostringstream binary(std::ios::binary);
  std::string error;
  if (!BuildObjects(text, binary, error)) return Fail(textPath + ":" + error);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  const std::string bytes = binary.str();
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
    return Fail("cannot write " + outPath);
  }
  return 0;
}

int Classes(const std::string& dir) {
  std::vector<ClassUse> census;
  std::string error;
  if (!TakeCensus(dir, census, error)) return Fail(error);
  PrintCensus(census, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  if (command == "classes" && argc == 3) return Classes(argv[2]);
  if (command == "build" && argc == 5 && std::string(argv[3]) == "-o") return Build(argv[2], argv[4]);
  return Usage();
}
