#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// Settings files built byte by byte, as the tests expect them on disk.
using Bytes = std::vector<std::uint8_t>;

inline const Bytes kMagic = {0x12, 0x34, 0x00, 0x00};

// A chunk whose length field says `length`, or the payload's true length.
inline Bytes Chunk(const char (&tag)[5], const Bytes& payload, std::optional<std::int64_t> length = std::nullopt) {
  Bytes out(tag, tag + 4);
  const auto size = static_cast<std::uint32_t>(length.value_or(static_cast<std::int64_t>(payload.size())));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline const Bytes kVide = Chunk("Vide", {'V', 'G', 'A', ' '});
