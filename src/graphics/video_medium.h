#pragma once

#include <cstdint>

#include "graphics/graphics_medium.h"
#include "graphics/rect.h"

// Handed to a driver module's PowerOn; the layout is fixed (12 bytes).
struct PowerOnInfo {
  uint16_t videoSelector;  // A000h
  uint16_t monoSelector;   // B000h
  uint16_t textSelector;   // B800h
  uint16_t padding;
  uint32_t width;
};
static_assert(sizeof(PowerOnInfo) == 12);

using PutBufferFunction = void (*)(int x, int y, int width, int height, const uint8_t* pixels);

// The five video functions; a driver module may replace the last three.
struct VideoFunctions {
  const char* (*name)();
  int (*detect)();
  int (*PowerOn)(const PowerOnInfo* info);
  int (*ShutDown)();
  PutBufferFunction PutBufferToVRAM;
};

// The screen: a 320 × 240 window into a 320 × 819 unchained 256-colour video
// memory, moved by the display start address. One exists at a time; its state
// is class-wide.
class VideoMedium : public GraphicsMedium {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kLines = 819;
  static constexpr int kVisibleLines = 240;
  static constexpr int kLineBytes = 80;
  static constexpr uint16_t kGameMode = 0x841;

  // Brings the screen up; a module name loads a driver module first. Failures
  // print their message and end the program with status 1.
  explicit VideoMedium(const char* moduleName);
  ~VideoMedium() override;
  VideoMedium(const VideoMedium&) = delete;
  VideoMedium& operator=(const VideoMedium&) = delete;

  Painter* GetPainter() override;

  // Takes effect at the next timer tick (ApplyPendingWindow).
  static void SetWindow(const Rect& window);
  static void ApplyPendingWindow();
  static void SetDisplayStart(int x, int y);
  static const Rect& Window();

  static void PutBufferToVRAM(int x, int y, int width, int height, const uint8_t* pixels) {
    Functions().PutBufferToVRAM(x, y, width, height, pixels);
  }
  static VideoFunctions& Functions();
  static void* Module();

  // Mode 841h by registers; numbers outside 840h-845h go to the BIOS.
  static void SetMode(uint16_t mode, bool clearMemory);
  // 256 × (red, green, blue), 6 bits each, loaded with the game mode.
  static const uint8_t* DefaultPalette();

  // Selects one plane through the map mask and answers its memory, for the
  // routines that write video memory a plane at a time.
  static uint8_t* SelectPlane(int plane);
};
