#pragma once
// ALSA prints its own complaints to stderr when there is no sound card;
// a game without a sound device simply runs silently.

namespace platform {

// Silences ALSA's error messages in this process, if ALSA is there at all.
void QuietAlsa();

}  // namespace platform
