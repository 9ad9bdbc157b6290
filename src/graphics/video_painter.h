#pragma once

#include "graphics/painter.h"

// Draws straight into video memory: the fallback when a pass does not fit the
// canvas. Lightmaps and highlights need the pixels below, so they do nothing here.
class VideoPainter : public Painter {
 public:
  void FillRect(int width, int height, uint8_t colour) override;
  uint8_t* Pixels() override { return nullptr; }
  void DrawBitimage(const uint8_t* block) override;
  void DrawLightmap(const uint8_t*) override {}
  void DrawSprite(const uint8_t* block) override;
  Painter* HighLight(const uint8_t*, int) override { return this; }

  static VideoPainter& Instance();
};
