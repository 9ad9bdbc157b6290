/*
 * Opens files by DOS name on a host whose file system may be case-sensitive. A name is resolved
 * component by component against the entries that really exist; reading may then fall back to the
 * data directory, while writing stays with the plain path. The open and close functions poll the
 * machine first, so interrupts can be served there, and they work without a machine too.
 */
#include "platform/dos_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/machine.h"

namespace platform {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Folds ASCII letters only, independent of the locale.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The entry of `directory` spelled like `name` regardless of case; an exact
// match wins, otherwise the first in sorted order so the choice is stable.
std::string MatchEntry(const std::filesystem::path& directory, const std::string& name) {
  // The error code overloads keep a missing or unreadable directory from throwing; no entries are
  // then found and the name comes back as given.
  std::error_code error;
  if (std::filesystem::exists(directory / name, error)) return name;
  std::vector<std::string> matches;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::string candidate = entry.path().filename().string();
    if (SameIgnoringCase(candidate, name)) matches.push_back(candidate);
  }
  if (matches.empty()) return name;
  return *std::min_element(matches.begin(), matches.end());
}

std::string dataDirectory;

// "r" and "rb" count as reading; "r+" does not, since it may write.
bool IsReading(const char* mode) { return mode[0] == 'r' && std::string_view(mode).find('+') == std::string::npos; }

void SafePoint() {
  if (Machine::Exists()) Machine::Current().Poll();
}

// The name's components matched one by one from `base` (the current
// directory when empty).
std::string Resolve(const std::filesystem::path& base, std::string_view dosName) {
  // With a directory saves holding game1.dat, .\SAVES\GAME1.DAT becomes saves/game1.dat. If only
  // the directory exists, the result is saves/GAME1.DAT.
  std::string name(dosName);
  std::replace(name.begin(), name.end(), '\\', '/');
  while (name.rfind("./", 0) == 0) name.erase(0, 2);
  bool absolute = !name.empty() && name[0] == '/';
  std::filesystem::path resolved = absolute ? "/" : base;
  size_t start = absolute ? 1 : 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string component = name.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    // Appended as it stands, since a directory listing has no entry for the parent.
    if (component == "..") {
      resolved /= component;
      continue;
    }
    // An empty path cannot be listed, so the current directory is searched as "." but left out of
    // the result.
    resolved /= MatchEntry(resolved.empty() ? "." : resolved, component);
  }
  return resolved.string();
}

}  // namespace

std::string DosPath(std::string_view dosName) { return Resolve("", dosName); }

void SetDataDirectory(const std::string& directory) { dataDirectory = directory; }

std::string DosFindPath(std::string_view dosName) {
  const std::string here = DosPath(dosName);
  std::error_code error;
  // An absolute name would resolve the same way from either base, so a second search is pointless.
  if (dataDirectory.empty() || std::filesystem::path(here).is_absolute() || std::filesystem::exists(here, error))
    return here;
  const std::string there = Resolve(dataDirectory, dosName);
  return std::filesystem::exists(there, error) ? there : here;
}

bool DosOpenInput(std::ifstream& stream, std::string_view dosName, std::ios::openmode mode) {
  SafePoint();
  stream.open(DosFindPath(dosName), mode | std::ios::in);
  return stream.is_open();
}

bool DosOpenData(std::ifstream& stream, std::string_view dosName) {
  if (DosOpenInput(stream, dosName)) return true;
  std::error_code error;
  // Made absolute so the message names a real directory even for a bare file name.
  const std::filesystem::path where = std::filesystem::absolute(DosPath(dosName), error).parent_path();
  if (dataDirectory.empty()) {
    std::fprintf(stderr, "data file \"%.*s\" not found in %s (./jadeflip build makes the game's data)\n",
                 int(dosName.size()), dosName.data(), where.c_str());
  } else {
    std::fprintf(stderr, "data file \"%.*s\" not found in %s nor in %s\n", int(dosName.size()), dosName.data(),
                 where.c_str(), dataDirectory.c_str());
  }
  return false;
}

bool DosOpenOutput(std::ofstream& stream, std::string_view dosName, std::ios::openmode mode) {
  SafePoint();
  stream.open(DosPath(dosName), mode | std::ios::out);
  return stream.is_open();
}

std::FILE* DosFopen(std::string_view dosName, const char* mode) {
  SafePoint();
  // Any mode that can write uses the current directory, which keeps the data directory's files
  // unchanged.
  return std::fopen((IsReading(mode) ? DosFindPath(dosName) : DosPath(dosName)).c_str(), mode);
}

int DosFclose(std::FILE* file) {
  SafePoint();
  return std::fclose(file);
}

}  // namespace platform
