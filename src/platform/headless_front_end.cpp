/*
 * Waits by running the machine straight to its next tick.
 */
#include "platform/headless_front_end.h"

namespace platform {

void HeadlessFrontEnd::WaitForHost() { machine_.RunToNextTick(); }

}  // namespace platform
