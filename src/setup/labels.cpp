/*
 * Supplies label pictures in the language held by one flag. Changing the flag affects later
 * LabelImage calls, not blocks already handed out.
 */
#include "setup/labels.h"

#include <cstdlib>

#include "setup/english_labels.h"

namespace {
bool english = false;
}  // namespace

void UseEnglishLabels(bool on) { english = on; }

bgi::ImageBlock LabelImage(LabelPicture which) {
  if (english) return EnglishLabel(which);
  const PackedLabel& label = kPackedLabels[static_cast<int>(which)];
  return bgi::ImageBlock::FromNibbles(label.width, label.height, label.nibbles);
}

bool WantsEnglish(const std::string& language) {
  if (!language.empty()) return language != "zh";
  // The locale's language, by the variables' usual precedence.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is set and not empty decides, by prefix: zh_TW.UTF-8 counts as
    // Chinese.
    if (value != nullptr && *value != '\0') return std::string(value).rfind("zh", 0) != 0;
  }
  return true;
}
