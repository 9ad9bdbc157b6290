/*
 * Runs a program through the shell in a test's directory, keeping its exit status and error
 * output, and reads the pixels of snapshots as palette indexes.
 */
#include "support/game_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/stage_files.h"

GameRun RunTool(const TempDir& dir, const char* program, const std::string& arguments) {
  // The limit only ends a hang: a sanitized build on a busy machine takes its time.
  const char* bin = std::getenv("JADEFLIP_BIN");
  // The change of directory comes first, so errors.txt lands in the test's directory. The
  // arguments are not quoted, so the shell splits them.
  const std::string command = "cd '" + dir.Path().string() + "' && timeout 300 '" +
                              std::string(bin != nullptr ? bin : ".") + "/" + program + "' " + arguments +
                              " 2>errors.txt";
  GameRun run;
  const int raw = std::system(command.c_str());
  // A shell that did not exit normally gives -1, which no exit status can be.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream errors(dir.Path() / "errors.txt");
  run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  return run;
}

GameRun RunProgram(const TempDir& dir, const char* program, const std::string& options) {
  return RunTool(dir, program, "--headless " + options);
}

int32_t IndexAt(const platform::Picture& picture, int x, int y) {
  // The picture's rows start at the top: with a height of 240, y = 0 is row 239.
  const uint8_t* rgb = picture.rgb.data() + 3 * ((picture.height - 1 - y) * picture.width + x);
  return stage_files::IndexOf(rgb[0], rgb[1], rgb[2]);
}
