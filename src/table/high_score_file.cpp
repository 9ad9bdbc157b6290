/*
 * Reads and writes the score table as a small binary file. Load accepts the bytes only if they
 * parse exactly to their end, and otherwise gives an empty table. Save encodes the table, forces
 * it to disk under a temporary name and renames that over the old file, so the order of these
 * steps is what protects the old scores.
 */
#include "table/high_score_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/obj_string.h"
#include "foundation/object_stream.h"
#include "platform/dos_file.h"

namespace high_score_file {

namespace {

// Three names and their scores take far less; anything longer is not ours.
constexpr std::streamoff kLargestFile = 64 * 1024;

bool ReadAll(std::string_view dosName, std::string& bytes) {
  std::ifstream file;
  if (!platform::DosOpenInput(file, dosName)) return false;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // tellg gives -1 on failure, which must be caught before the size is cast to an unsigned type.
  if (size < 0 || size > kLargestFile) return false;
  file.seekg(0);
  bytes.assign(static_cast<size_t>(size), '\0');
  file.read(bytes.data(), size);
  return file.gcount() == size;
}

bool Parse(const std::string& bytes, Table& table) {
  size_t at = 0;
  for (Entry& entry : table) {
    int32_t length = 0;
    // at never passes the end, so the subtraction cannot wrap. Each record needs 12 bytes here, 8
    // for the score and 4 for the length.
    if (bytes.size() - at < sizeof entry.score + sizeof length) return false;
    std::memcpy(&entry.score, bytes.data() + at, sizeof entry.score);
    std::memcpy(&length, bytes.data() + at + sizeof entry.score, sizeof length);
    at += sizeof entry.score + sizeof length;
    // The sign is tested before the cast, as a negative length would turn into a huge size.
    if (!std::isfinite(entry.score) || length < 0 || static_cast<size_t>(length) > bytes.size() - at) return false;
    // A name is text: it ends at a NUL, as the game shows and saves it.
    entry.name.assign(bytes.data() + at, strnlen(bytes.data() + at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
  }
  // Names of 2, 0 and 3 characters need exactly 3 * 12 + 5 = 41 bytes; a 42nd byte makes the file
  // invalid.
  return at == bytes.size();
}

std::string Encode(const Table& table) {
  std::ostringstream os(std::ios::binary);
  {
    ObjectStreamOutput out(os);
    for (const Entry& entry : table) {
      out.Write(&entry.score, sizeof entry.score);
      ObjString(entry.name.c_str()).WriteTo(out);
    }
  }
  return os.str();
}

bool WriteDurably(std::string_view dosName, const std::string& bytes) {
  std::FILE* file = platform::DosFopen(dosName, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fflush hands the C library's buffer to the system and fsync then sends it to the disk, so they
  // must run in this order. With written tested last, each step runs even after an earlier
  // failure, and the file is closed in any case.
  written = std::fflush(file) == 0 && written;
  written = ::fsync(::fileno(file)) == 0 && written;
  return platform::DosFclose(file) == 0 && written;
}

// Makes the rename itself survive a power cut.
void SyncDirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "save/x" gives "save", "/x" gives "/", and a bare name gives the current directory.
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Table Load(std::string_view dosName) {
  std::string bytes;
  Table table;
  if (ReadAll(dosName, bytes) && Parse(bytes, table)) return table;
  // Parse may have filled some records before it failed, so a fresh table is returned instead.
  return Table{};
}

bool Save(std::string_view dosName, const Table& table) {
  const std::string freshName = std::string(dosName) + ".new";
  const bool written = WriteDurably(freshName, Encode(table));
  const std::string fresh = platform::DosPath(freshName);
  const std::string path = platform::DosPath(dosName);
  if (!written) {
    std::remove(fresh.c_str());
    return false;
  }
  if (std::rename(fresh.c_str(), path.c_str()) != 0) {
    std::remove(fresh.c_str());
    return false;
  }
  SyncDirectoryOf(path);
  return true;
}

}  // namespace high_score_file
