/*
 * Gives tracks a default fade that leaves their loudness unchanged.
 */
#include "audio/audio_track.h"

void AudioTrack::Fade(float) {}
