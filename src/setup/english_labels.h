#pragma once

#include "setup/bgi/image_block.h"
#include "setup/labels.h"

// The labels in English, drawn with the program's stroked font on the same light-blue face
// and at the same size as the Chinese pictures, so every dialog keeps its layout.
bgi::ImageBlock EnglishLabel(LabelPicture which);
