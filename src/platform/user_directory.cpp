#include "platform/user_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/dos_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

fs::path UserDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are to be ignored, as the base directory rules say.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "jadeflip";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/jadeflip";
}

void MakeAbsolute(std::string& path) {
  std::error_code error;
  if (!path.empty()) path = fs::absolute(path, error).string();
}

}  // namespace

std::string InstalledDataDirectory() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path data = program.parent_path().parent_path() / "share/jadeflip/data";
  return fs::is_directory(data, error) ? data.string() : "";
}

bool EnterUserDirectory(const std::string& dataDirectory, Options& options, std::string& error) {
  for (std::string* path : {&options.keysFile, &options.recordFile, &options.snapshot, &options.wav, &options.stageLog,
                            &options.autoplayLog})
    MakeAbsolute(*path);
  for (auto& [tick, path] : options.snapshotsAt) MakeAbsolute(path);

  const fs::path user = UserDirectory();
  std::error_code code;
  fs::create_directories(user, code);
  if (!code) fs::current_path(user, code);
  if (code) {
    error = "cannot use the folder " + user.string() + " for the player's files: " + code.message();
    return false;
  }
  SetDataDirectory(dataDirectory);
  // A new player starts with the settings the install holds, the ones setup
  // offers first, so that the game has sound at once.
  const fs::path defaults = fs::path(dataDirectory) / "Setup.ini";
  if (DosPath("Setup.ini") == "Setup.ini" && !fs::exists("Setup.ini", code) && fs::exists(defaults, code)) {
    fs::copy_file(defaults, "Setup.ini", code);
    // The install's copy is read-only; the player's is theirs to change.
    if (!code) fs::permissions("Setup.ini", fs::perms::owner_write, fs::perm_options::add, code);
    if (code) {
      error = "cannot write " + (user / "Setup.ini").string() + ": " + code.message();
      return false;
    }
  }
  return true;
}

}  // namespace platform
