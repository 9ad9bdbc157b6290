/*
 * Collects instruments, orders and cells and lays them out as a tracker module in memory. Bytes
 * does all the writing: a header of 1084 bytes, the patterns, then the sample data in the order
 * the instruments were added. It also hands each finished module to SaveFuzzSeed.
 */
#include "support/module_builder.h"

#include <algorithm>

#include "fuzz_seed.h"

ModuleBuilder::ModuleBuilder(int channels)
    : channels_(channels),
      signature_(channels == 4   ? "M.K."
                 : channels == 6 ? "6CHN"
                                 : "8CHN") {}

int ModuleBuilder::AddInstrument(const std::vector<int8_t>& data, uint8_t volume, uint32_t loopStart,
                                 uint32_t loopLength) {
  instruments_.push_back({data, volume, loopStart, loopLength});
  // The size after adding is the number, so the first instrument is 1.
  return static_cast<int>(instruments_.size());
}

int ModuleBuilder::AddLevel(int8_t level, uint8_t volume, uint32_t length) {
  return AddInstrument(std::vector<int8_t>(length, level), volume, 0, length);
}

void ModuleBuilder::SetCell(int pattern, int row, int channel, uint16_t period, uint8_t instrument, uint8_t effect,
                            uint8_t parameter) {
  cells_.push_back({pattern, row, channel, period, instrument, effect, parameter});
}

// The highest pattern in the orders sets the count: orders 0 and 3 give 4 patterns. The orders
// must not be empty, and cells must stay below this count, as Bytes sizes the pattern data by it.
int ModuleBuilder::Patterns() const { return 1 + *std::max_element(orders_.begin(), orders_.end()); }

std::string ModuleBuilder::Bytes() const {
  std::string out(1084, '\0');
  out.replace(0, 9, "test song");
  // The format stores its words high byte first.
  auto word = [&](size_t at, uint32_t value) {
    out[at] = static_cast<char>(value >> 8);
    out[at + 1] = static_cast<char>(value);
  };
  for (size_t i = 0; i < instruments_.size(); ++i) {
    const Instrument& ins = instruments_[i];
    const size_t at = 20 + i * 30;
    out.replace(at, 6, "instr" + std::to_string(i + 1));
    word(at + 22, static_cast<uint32_t>(ins.data.size() / 2));
    out[at + 25] = static_cast<char>(ins.volume);
    word(at + 26, ins.loopStart / 2);
    // Lengths count words of two bytes, so 64 bytes become 32; a loop of one word means no loop.
    word(at + 28, ins.loopLength == 0 ? 1 : ins.loopLength / 2);
  }
  out[950] = static_cast<char>(orders_.size());
  out[951] = 127;
  std::copy(orders_.begin(), orders_.end(), out.begin() + 952);
  out.replace(1080, 4, signature_);
  std::string patterns(static_cast<size_t>(Patterns()) * 64 * channels_ * 4, '\0');
  for (const Cell& c : cells_) {
    // With 4 channels, pattern 1, row 2, channel 3 is cell 267, at byte 1068. A later cell at the
    // same place overwrites the earlier one.
    const size_t at = ((static_cast<size_t>(c.pattern) * 64 + c.row) * channels_ + c.channel) * 4;
    // The instrument number is split around the 12-bit period: instrument 0x12, period 0x1AC and
    // effect 0xC give 0x11, 0xAC, 0x2C.
    patterns[at] = static_cast<char>((c.instrument & 0xF0) | (c.period >> 8));
    patterns[at + 1] = static_cast<char>(c.period);
    patterns[at + 2] = static_cast<char>((c.instrument & 0x0F) << 4 | c.effect);
    patterns[at + 3] = static_cast<char>(c.parameter);
  }
  out += patterns;
  for (const Instrument& ins : instruments_) out.append(ins.data.begin(), ins.data.end());
  SaveFuzzSeed("module", out);
  return out;
}
