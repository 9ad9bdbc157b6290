#pragma once

#include <cstdint>
#include <string>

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

// The picture of a label: the Chinese text as designed, or English once chosen.
bgi::ImageBlock LabelImage(LabelPicture which);
void UseEnglishLabels(bool on);

// English unless `language` (from --lang) or else the locale's language is Chinese.
bool WantsEnglish(const std::string& language);
