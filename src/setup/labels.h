#pragma once

#include <cstdint>

#include "setup/bgi/image_block.h"

// The program's Chinese texts are pictures, rendered when the program is built.
enum class LabelPicture {
  kVideoCard,      // 顯示卡種類
  kSoundCard,      // 音效卡種類
  kLeave,          // 離 開
  kRatePrompt,     // 請輸入您所希望的放音撥放頻率 :
  kChannelPrompt,  // 請輸您所希望的撥音通道數 :
  kSaveQuestion,   // 請問您是否要將以下所改變的數值儲存 ( y / n ) ?
  kYes,
  kNo,
};

struct PackedLabel {
  int width;
  int height;
  const std::uint8_t* nibbles;
};

extern const PackedLabel kPackedLabels[];
extern const int kPackedLabelCount;

bgi::ImageBlock LabelImage(LabelPicture which);
