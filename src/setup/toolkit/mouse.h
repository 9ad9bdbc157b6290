#pragma once

#include "setup/toolkit/message_queue.h"

// The mouse message source: presses of the left button, as the mouse driver (INT 33h) counts
// them, become click messages at the place of the press.
class TMouse : public TMessageSource {
 public:
  TMouse();

  std::optional<TMessageData> Get() override;
};
