#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// "hiscore.res": three records, best first, each a float64 score, an int32
// name length and the name's characters.
namespace high_score_file {

constexpr int32_t kRecords = 3;

struct Entry {
  double score = 0.0;
  std::string name;
};
using Table = std::array<Entry, kRecords>;

// The table in the file; a missing, short or garbled file (or one with bytes
// after the third record) reads as three empty records with score 0.
Table Load(std::string_view dosName);

// Writes a new file beside the old one and then puts it in its place, so that
// an interrupted save leaves the old table whole. False when it could not.
bool Save(std::string_view dosName, const Table& table);

}  // namespace high_score_file
