#include "setup/labels.h"

bgi::ImageBlock LabelImage(LabelPicture which) {
  const PackedLabel& label = kPackedLabels[static_cast<int>(which)];
  return bgi::ImageBlock::FromNibbles(label.width, label.height, label.nibbles);
}
