#pragma once
// What a program tells the window front-end about itself. Both are optional.

namespace platform {

// Asked when the window loses focus: true when a P key would now pause the
// program (and not resume it or type a letter). Without one, focus loss
// changes nothing.
void SetFocusPauseGate(bool (*gate)());
bool FocusPauseWanted();

// Called when the player closes the window; without one the program ends at
// once through its normal exit path.
void SetCloseRequest(void (*request)());
// False when no request is set.
bool RequestClose();

}  // namespace platform
