#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value spellings shared by dump and build, so that build(dump(x)) == x.
namespace text_form {

std::string Hex(const uint8_t* data, size_t size);
std::optional<std::vector<uint8_t>> ParseHex(std::string_view text);

// A quoted string; bytes outside printable ASCII as \xNN.
std::string Quote(const uint8_t* data, size_t size);
std::optional<std::vector<uint8_t>> ParseQuoted(std::string_view text);

// Shortest decimal that reads back to the same bits, else "bits:0x...".
std::string Float32(uint32_t bits);
std::string Float64(uint64_t bits);
std::optional<uint32_t> ParseFloat32(std::string_view text);
std::optional<uint64_t> ParseFloat64(std::string_view text);

std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);

}  // namespace text_form
