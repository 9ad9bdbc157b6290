#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes small tracker modules in memory for the tests.
class ModuleBuilder {
 public:
  explicit ModuleBuilder(int channels = 4);

  // Answers the instrument's number (1..31). Lengths are in bytes (even);
  // loopLength 0 means no loop.
  int AddInstrument(const std::vector<int8_t>& data, uint8_t volume, uint32_t loopStart = 0, uint32_t loopLength = 0);
  // An instrument of length bytes of one level, looping over all of it.
  int AddLevel(int8_t level, uint8_t volume = 64, uint32_t length = 64);
  void SetOrders(const std::vector<uint8_t>& orders) { orders_ = orders; }
  void SetCell(int pattern, int row, int channel, uint16_t period, uint8_t instrument, uint8_t effect = 0,
               uint8_t parameter = 0);
  void SetSignature(const char* signature) { signature_ = signature; }

  std::string Bytes() const;
  int Patterns() const;

 private:
  struct Instrument {
    std::vector<int8_t> data;
    uint8_t volume;
    uint32_t loopStart;
    uint32_t loopLength;
  };
  struct Cell {
    int pattern, row, channel;
    uint16_t period;
    uint8_t instrument, effect, parameter;
  };
  int channels_;
  std::string signature_;
  std::vector<Instrument> instruments_;
  std::vector<uint8_t> orders_{0};
  std::vector<Cell> cells_;
};
