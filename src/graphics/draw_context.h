#pragma once

#include <cstdint>

class Painter;

// One link of a chain that changes the painter a view draws with.
class DrawContext {
 public:
  virtual Painter* Apply(Painter* painter) = 0;
  virtual ~DrawContext() = default;

  DrawContext* next = nullptr;
};

// Draws through one remap row: `table` + 256 × `level`.
class HighLightContext : public DrawContext {
 public:
  HighLightContext(const uint8_t* table, int level) : table_(table), level_(level) {}
  Painter* Apply(Painter* painter) override;

 private:
  const uint8_t* table_;
  int level_;
};
