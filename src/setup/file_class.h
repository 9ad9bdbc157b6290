#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Tags are four characters kept as one little-endian value, so the file holds them in order.
constexpr std::uint32_t MakeTag(const char (&text)[5]) {
  return static_cast<std::uint8_t>(text[0]) | static_cast<std::uint8_t>(text[1]) << 8 |
         static_cast<std::uint8_t>(text[2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[3])) << 24;
}

// One chunk of the settings file.
struct DataNote {
  std::unique_ptr<DataNote> next;
  std::uint32_t tag = 0;
  std::vector<std::uint8_t> payload;

  std::int32_t Length() const { return static_cast<std::int32_t>(payload.size()); }
};

// What Open found in the file.
struct OpenReport {
  bool found = false;    // the file exists
  bool damaged = false;  // it is not a whole settings file; chunks up to `soundBytes` were kept
  std::int64_t soundBytes = 0;
  std::string reason;
};

// The settings store: the chunks of the settings file in file order. The file is rewritten
// at Close only when a value was stored or a chunk removed since Open, so a store nobody
// changed leaves the file exactly as it was, whatever it holds.
class FileClass {
 public:
  FileClass() = default;
  FileClass(const FileClass&) = delete;
  FileClass& operator=(const FileClass&) = delete;
  ~FileClass();

  // Reads the file (a DOS name, found regardless of case) as far as it is sound.
  OpenReport Open(const std::string& fileName, std::int32_t magic);
  DataNote* Find(std::uint32_t tag) const;
  // Unlinks the chunk and hands it to the caller; nothing when there is none.
  std::unique_ptr<DataNote> Remove(std::uint32_t tag);
  void Append(std::unique_ptr<DataNote> note);
  // Copies `value` into the chunk at `offset`. A missing chunk is first appended with the
  // payload `blank`; one that is too short is first completed from it.
  void Store(std::uint32_t tag, std::span<const std::uint8_t> blank, std::size_t offset,
             std::span<const std::uint8_t> value);
  bool Changed() const { return changed_; }
  // Writes the magic and every chunk when something changed, replacing the old file only once
  // the new one is complete. False (with `error`) when it could not be written.
  bool Close(std::string& error);

 private:
  std::string fileName_;
  std::int32_t magic_ = 0;
  std::unique_ptr<DataNote> first_;
  bool changed_ = false;
};
