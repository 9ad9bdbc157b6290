// stagetool: object streams as text and back, pictures as PNG files and
// sound effects as WAVE files for content authors.
//   stagetool dump FILE                          prints FILE (.stg: a stage; otherwise depth-0 objects)
//   stagetool build TEXT -o FILE                 writes the binary form of a dump's text
//   stagetool classes DIR                        every class and the files in DIR that use it
//   stagetool pictures export FILE DIR           every picture of FILE as DIR/NAME.png
//   stagetool pictures import FILE DIR -o OUT    FILE with the pictures of DIR put back
//   stagetool wau IN.wav [--rate R] -o OUT.WAU   a sample file from any PCM WAVE file
//   stagetool wav IN.WAU -o OUT.wav              a sample file as an 8-bit WAVE file

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/wav_writer.h"
#include "stagetool/build.h"
#include "stagetool/census.h"
#include "stagetool/dump.h"
#include "stagetool/indexed_png.h"
#include "stagetool/pictures.h"
#include "stagetool/sample_files.h"

namespace {

// Reached from main when no command fits by word, argument count and option position. It returns
// 2, so a script can tell a wrong command line from a job that failed, which returns 1.
int Usage() {
  std::cerr << "usage: stagetool dump FILE\n"
               "       stagetool build TEXT -o FILE\n"
               "       stagetool classes DIR\n"
               "       stagetool pictures export FILE DIR\n"
               "       stagetool pictures import FILE DIR -o OUT\n"
               "       stagetool wau IN.wav [--rate 22050|11025] -o OUT.WAU\n"
               "       stagetool wav IN.WAU -o OUT.wav\n";
  return 2;
}

// The command handlers return this result straight away, so the message and the exit status 1 come
// from one expression; main passes the number on to the shell.
int Fail(const std::string& message) {
  std::cerr << "stagetool: " << message << '\n';
  return 1;
}

// The path is taken by value because it is lowered in place, and the unsigned char parameter keeps
// std::tolower defined for bytes above 127. "LEVEL1.STG" counts as a stage. The length test comes
// first, since size() - 4 would wrap for a shorter path.
bool IsStage(std::string path) {
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".stg") == 0;
}

// Replaces whatever `bytes` held; an empty file gives an empty vector and true.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), {});
  return !file.bad();
}

// Whole or not at all: the output is written beside and then renamed, so a
// failure leaves what was there.
bool WriteWhole(const std::string& path, const void* data, size_t size) {
  // In the same folder as the target, so the rename does not have to cross file systems.
  const std::string partial = path + ".partial";
  {
    // The inner braces close the stream before the rename below.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    // Flushing inside the test brings out errors that buffering would hold back, such as a full
    // disk, while the partial file can still be removed.
    if (!out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size)) || !out.flush()) {
      std::remove(partial.c_str());
      return false;
    }
  }
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

// The dump text of a stage or object file; a broken file ends in the
// failure handler, as it would in the game.
bool DumpText(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  // Collected apart from `text`, so the caller's string is assigned only once the dump has
  // finished.
  std::ostringstream out;
  // DumpPictures::Parse skips lines that start with '#', so this heading does no harm when the
  // text is read again.
  out << "# stagetool dump of " << path << '\n';
  if (!IsStage(path)) {
    DumpObjects(file, out);
  } else if (!DumpStage(file, out)) {
    error = path + ": stage files need the stage root class " + kStageRootClass +
            ", which this stagetool does not have yet";
    return false;
  }
  text = out.str();
  return true;
}

// The text is complete before the first character is printed, so an error that DumpText reports
// leaves standard output empty.
int Dump(const std::string& path) {
  std::string text, error;
  if (!DumpText(path, text, error)) return Fail(error);
  std::cout << text;
  return 0;
}

// The common start of export and import: file to dump text, dump text to named pictures. The path
// is put in front of Parse's errors only, because DumpText's own messages already name it.
bool LoadPictures(const std::string& path, DumpPictures& pictures, std::string& error) {
  std::string text;
  if (!DumpText(path, text, error)) return false;
  if (!pictures.Parse(text, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// Works entry by entry and stops at the first failure; the PNG files written up to then stay in
// the folder.
int ExportPictures(const std::string& path, const std::string& dir) {
  DumpPictures pictures;
  std::string error;
  if (!LoadPictures(path, pictures, error)) return Fail(error);
  std::error_code code;
  // With the error code argument a failure is reported below instead of thrown. A folder that
  // already exists is no error.
  std::filesystem::create_directories(dir, code);
  if (code) return Fail("cannot make the folder " + dir + ": " + code.message());
  for (const DumpPictures::Entry& entry : pictures.Entries()) {
    indexed_png::Picture picture;
    std::vector<uint8_t> png;
    if (!pictures.Pixels(entry, picture, error)) return Fail(path + ": " + error);
    if (!indexed_png::Encode(picture, pictures.Palette(), png, error)) return Fail(entry.name + ": " + error);
    // The ending is added as text because entry names contain dots: replacing the extension of
    // "child3.picture.store" would lose ".store".
    const std::string file = (std::filesystem::path(dir) / (entry.name + ".png")).string();
    if (!WriteWhole(file, png.data(), png.size())) return Fail("cannot write " + file);
    std::cout << entry.name << ".png " << picture.width << 'x' << picture.height << ' ' << entry.className << '\n';
  }
  return 0;
}

// Takes the PNG files that match entries by name, puts the changed ones into the dump text and
// builds the binary from that text. The output is written last, so a failure on the way leaves
// outPath alone.
int ImportPictures(const std::string& path, const std::string& dir, const std::string& outPath) {
  DumpPictures pictures;
  std::string error;
  if (!LoadPictures(path, pictures, error)) return Fail(error);
  // The PNG names found in the folder; each is struck off when an entry claims it, so what remains
  // at the end belongs to no picture.
  std::set<std::string> unused;
  std::error_code code;
  // If the folder cannot be opened, the iterator equals the end and the loop is skipped; the test
  // after it then reports the code.
  for (const auto& item : std::filesystem::directory_iterator(dir, code)) {
    // The comparison is exact: other files, also those ending in ".PNG", are passed over without a
    // message.
    if (item.path().extension() == ".png") unused.insert(item.path().filename().string());
  }
  if (code) return Fail("cannot read the folder " + dir + ": " + code.message());
  int changed = 0;
  for (const DumpPictures::Entry& entry : pictures.Entries()) {
    const std::string name = entry.name + ".png";
    // Nothing erased means the folder has no file for this picture, which then stays as it is. A
    // folder with only the edited pictures is enough.
    if (unused.erase(name) == 0) continue;
    const std::string file = (std::filesystem::path(dir) / name).string();
    std::vector<uint8_t> bytes;
    if (!ReadWhole(file, bytes)) return Fail("cannot read " + file);
    indexed_png::Picture old, edited;
    if (!pictures.Pixels(entry, old, error)) return Fail(path + ": " + error);
    if (!indexed_png::Decode(bytes.data(), bytes.size(), pictures.Palette(), edited, error))
      return Fail(file + ": " + error);
    // Replace needs the picture's own size, so a resized PNG stops the import here.
    if (edited.width != old.width || edited.height != old.height) {
      return Fail(file + ": " + std::to_string(edited.width) + "x" + std::to_string(edited.height) +
                  ", but the picture is " + std::to_string(old.width) + "x" + std::to_string(old.height));
    }
    // An unchanged picture keeps its bytes, however they were encoded.
    if (edited.index == old.index && edited.opaque == old.opaque) continue;
    if (!pictures.Replace(entry, edited, error)) return Fail(file + ": " + error);
    ++changed;
  }
  // Stops before anything is written, so an edit under a misspelt name is not silently dropped.
  // The set is sorted; the message gives the first name only.
  if (!unused.empty()) return Fail(dir + ": " + *unused.begin() + " names no picture of " + path);
  std::istringstream text(pictures.Text());
  std::ostringstream binary(std::ios::binary);
  if (!BuildObjects(text, binary, error)) return Fail(path + ": the pictures do not build back:" + error);
  const std::string bytes = binary.str();
  // Runs even when no picture changed: the output is then the unchanged text built again.
  if (!WriteWhole(outPath, bytes.data(), bytes.size())) return Fail("cannot write " + outPath);
  std::cout << changed << (changed == 1 ? " picture" : " pictures") << " changed\n";
  return 0;
}

int WavToWau(const std::string& in, int32_t rate, const std::string& out) {
  std::string wau, error;
  if (!sample_files::WavToWau(in, rate, wau, error)) return Fail(in + ": " + error);
  if (!WriteWhole(out, wau.data(), wau.size())) return Fail("cannot write " + out);
  return 0;
}

// platform::WriteWav takes a path rather than bytes, so the step of writing beside and renaming is
// done here and not through WriteWhole.
int WauToWav(const std::string& in, const std::string& out) {
  std::vector<uint8_t> file, samples;
  uint32_t rate = 0;
  std::string error;
  if (!ReadWhole(in, file)) return Fail("cannot read " + in);
  if (!sample_files::ReadWau(file, rate, samples, error)) return Fail(in + ": " + error);
  const std::string partial = out + ".partial";
  // The rename is tried only after a successful write, and a failure of either one removes the
  // partial file.
  if (!platform::WriteWav(partial, rate, samples) || std::rename(partial.c_str(), out.c_str()) != 0) {
    std::remove(partial.c_str());
    return Fail("cannot write " + out);
  }
  return 0;
}

int Build(const std::string& textPath, const std::string& outPath) {
  std::ifstream text(textPath);
  if (!text) return Fail("cannot open " + textPath);
  // Built in memory first, so a text that does not build never touches outPath.
  std::ostringstream binary(std::ios::binary);
  std::string error;
  if (!BuildObjects(text, binary, error)) return Fail(textPath + ":" + error);
  const std::string bytes = binary.str();
  if (!WriteWhole(outPath, bytes.data(), bytes.size())) return Fail("cannot write " + outPath);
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

// Each command needs its exact argument count and its options in fixed places: "build TEXT -o
// FILE" matches with n = 4, while "build -o FILE TEXT" ends in Usage.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string command = args.empty() ? "" : args[0];
  const size_t n = args.size();
  // The count is tested before any args[i] beyond the first, so the indexing stays inside the
  // vector.
  if (command == "dump" && n == 2) return Dump(args[1]);
  if (command == "classes" && n == 2) return Classes(args[1]);
  if (command == "build" && n == 4 && args[2] == "-o") return Build(args[1], args[3]);
  if (command == "pictures" && n == 4 && args[1] == "export") return ExportPictures(args[2], args[3]);
  if (command == "pictures" && n == 6 && args[1] == "import" && args[4] == "-o")
    return ImportPictures(args[2], args[3], args[5]);
  if (command == "wav" && n == 4 && args[2] == "-o") return WauToWav(args[1], args[3]);
  if (command == "wau" && n == 4 && args[2] == "-o") return WavToWau(args[1], 22050, args[3]);
  if (command == "wau" && n == 6 && args[2] == "--rate" && args[4] == "-o") {
    // With only these two spellings let through, std::stoi below cannot throw.
    if (args[3] != "22050" && args[3] != "11025") return Fail("--rate takes 22050 or 11025, not " + args[3]);
    return WavToWau(args[1], std::stoi(args[3]), args[5]);
  }
  return Usage();
}
