/*
 * Loads a settings file into a linked chain of chunks, edits the chain in memory and writes it
 * back whole. On disk a 4-byte magic is followed by chunks of tag, length and payload, with the
 * numbers little-endian. Open has to come first, because it records the name and magic that Close
 * writes with. Storing, appending and removing set a change flag, and Close does nothing while it
 * is clear.
 */
#include "setup/file_class.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/dos_file.h"

namespace {

// A settings file holds a few small chunks; anything past this is not read.
constexpr std::int64_t kMaxFileBytes = 1 << 20;
// Four bytes of tag and four of payload length.
constexpr std::int64_t kHeaderBytes = 8;

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Lowest byte first: 0x12345678 goes out as 78 56 34 12.
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

FileClass::~FileClass() {
  // Iteratively, so a long chain cannot exhaust the stack.
  while (first_) first_ = std::move(first_->next);
}

// A missing file leaves the chain and the change flag as they were, so a new file appears at Close
// once something is stored. Chunks read here join the end of any chain already present.
OpenReport FileClass::Open(const std::string& fileName, std::int32_t magic) {
  fileName_ = fileName;
  magic_ = magic;
  OpenReport report;
  std::ifstream in;
  if (!platform::DosOpenInput(in, fileName)) return report;
  report.found = true;

  // Room for what the file holds (one byte past the limit tells a file too
  // large), not for the largest file: most hold a few dozen bytes.
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  in.seekg(0);
  // A failed length query gives -1, which becomes an empty buffer and is then reported as too
  // short.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::clamp<std::streamoff>(length, 0, kMaxFileBytes + 1)));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const bool tooLarge = static_cast<std::int64_t>(bytes.size()) > kMaxFileBytes;
  const std::int64_t size = std::min(static_cast<std::int64_t>(bytes.size()), kMaxFileBytes);

  // What was read is what the file held: nothing to write back yet.
  auto damaged = [&](std::int64_t sound, const char* reason) {
    // The chunks linked so far stay usable; if one is changed later, Close writes just the chain,
    // without the unread rest.
    changed_ = false;
    report.damaged = true;
    report.soundBytes = sound;
    report.reason = reason;
    return report;
  };
  if (size < 4) return damaged(0, "shorter than its magic number");
  if (static_cast<std::int32_t>(ReadLe32(bytes.data())) != magic) return damaged(0, "wrong magic number");

  // Appended at the tail kept here: a file of many empty chunks must not
  // take a walk down the list for each.
  std::unique_ptr<DataNote>* tail = &first_;
  while (*tail) tail = &(*tail)->next;
  // With 22 bytes, the first header starts at 4; a length of 10 just fits, since 22 - 4 - 8 = 10,
  // and moves `at` to 22, ending the loop.
  std::int64_t at = 4;
  while (at < size) {
    if (size - at < kHeaderBytes) return damaged(at, "a chunk header is cut off");
    const std::uint32_t tag = ReadLe32(&bytes[at]);
    const auto length = static_cast<std::int32_t>(ReadLe32(&bytes[at + 4]));
    if (length < 0) return damaged(at, "a chunk has a negative length");
    if (length > size - at - kHeaderBytes) {
      return damaged(at, tooLarge ? "the file is too large" : "a chunk runs past the end of the file");
    }
    auto note = std::make_unique<DataNote>();
    note->tag = tag;
    note->payload.assign(bytes.begin() + at + kHeaderBytes, bytes.begin() + at + kHeaderBytes + length);
    *tail = std::move(note);
    tail = &(*tail)->next;
    at += kHeaderBytes + length;
  }
  // Reached when the chunks end exactly at the limit although the file goes on.
  if (tooLarge) return damaged(at, "the file is too large");
  changed_ = false;
  report.soundBytes = size;
  return report;
}

// With duplicate tags the first in file order wins; later ones are still written back by Close.
DataNote* FileClass::Find(std::uint32_t tag) const {
  for (DataNote* note = first_.get(); note != nullptr; note = note->next.get()) {
    if (note->tag == tag) return note;
  }
  return nullptr;
}

// Walks the owning pointers rather than the notes, so the head needs no special case.
std::unique_ptr<DataNote> FileClass::Remove(std::uint32_t tag) {
  std::unique_ptr<DataNote>* link = &first_;
  while (*link && (*link)->tag != tag) link = &(*link)->next;
  if (!*link) return nullptr;
  // The note must be taken out before its successor moves into the link, or that assignment would
  // destroy it.
  std::unique_ptr<DataNote> removed = std::move(*link);
  *link = std::move(removed->next);
  changed_ = true;
  return removed;
}

void FileClass::Append(std::unique_ptr<DataNote> note) {
  std::unique_ptr<DataNote>* link = &first_;
  while (*link) link = &(*link)->next;
  // Drops whatever the note still linked to, so exactly one chunk is added.
  note->next.reset();
  *link = std::move(note);
  changed_ = true;
}

void FileClass::Store(std::uint32_t tag, std::span<const std::uint8_t> blank, std::size_t offset,
                      std::span<const std::uint8_t> value) {
  DataNote* note = Find(tag);
  if (note == nullptr) {
    auto created = std::make_unique<DataNote>();
    created->tag = tag;
    note = created.get();
    // Moving the ownership does not move the note, so the raw pointer stays valid.
    Append(std::move(created));
  }
  // A chunk read from an older or damaged file may be short; complete it from the blank.
  if (note->payload.size() < blank.size()) {
    // A payload of 6 bytes with a blank of 10 gains the blank's last 4 and keeps its own first 6.
    note->payload.insert(note->payload.end(), blank.begin() + static_cast<std::ptrdiff_t>(note->payload.size()),
                         blank.end());
  }
  // A value reaching past the end grows the chunk; any gap before `offset` is filled with zeros.
  if (note->payload.size() < offset + value.size()) note->payload.resize(offset + value.size());
  std::copy(value.begin(), value.end(), note->payload.begin() + static_cast<std::ptrdiff_t>(offset));
  // Set even when the stored bytes equal the old ones.
  changed_ = true;
}

bool FileClass::Close(std::string& error) {
  if (!changed_) return true;
  std::vector<std::uint8_t> bytes;
  PutLe32(bytes, static_cast<std::uint32_t>(magic_));
  for (const DataNote* note = first_.get(); note != nullptr; note = note->next.get()) {
    PutLe32(bytes, note->tag);
    PutLe32(bytes, static_cast<std::uint32_t>(note->Length()));
    bytes.insert(bytes.end(), note->payload.begin(), note->payload.end());
  }
  const std::string path = platform::DosPath(fileName_);
  // Written beside the target, so the rename stays in one directory and the old file remains until
  // then.
  const std::string partial = path + ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test lets errors from the final flush show in the stream state.
    out.close();
    if (!out) {
      std::remove(partial.c_str());
      error = "cannot write " + partial;
      return false;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    // The message is built before the removal below, which could change errno.
    error = "cannot replace " + path + ": " + std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  // Failed writes leave the flag set, so another Close tries again.
  changed_ = false;
  return true;
}
