/*
 * Splits canvas drawing into a plain and a remapping painter without state of their own, so a
 * caller changes style by switching to the painter that HighLight answers.
 */
#pragma once

#include "graphics/painter.h"

// Painters that draw into the off-screen canvas.
class BufferPainter : public Painter {
 public:
  // Both painters inherit this and DrawLightmap unchanged, so a highlight does not alter fills or
  // lightmaps.
  void FillRect(int width, int height, uint8_t colour) override;
  uint8_t* Pixels() override;
  void DrawLightmap(const uint8_t* block) override;

  static void SetCanvas(uint8_t* canvas);

 protected:
  // The bodies are in the .cpp, so only code there can instantiate these.
  template <class Remap>
  static void CopyBitimage(const uint8_t* block, Remap remap);
  template <class Remap>
  static void CopySprite(const uint8_t* block, Remap remap);
};

class BufferNormal : public BufferPainter {
 public:
  void DrawBitimage(const uint8_t* block) override;
  void DrawSprite(const uint8_t* block) override;
  Painter* HighLight(const uint8_t* table, int level) override;

  static BufferNormal& Instance();
};

// Writes every picture pixel through the current remap row.
class BufferHighLight : public BufferPainter {
 public:
  void DrawBitimage(const uint8_t* block) override;
  void DrawSprite(const uint8_t* block) override;
  Painter* HighLight(const uint8_t* table, int level) override;

  static BufferHighLight& Instance();
};
