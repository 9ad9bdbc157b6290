#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "music/instrument_list.h"
#include "music/tune.h"

namespace music {

// Reads a tune source. Statements start at the line's first column; the lines
// of a block are indented:
//
//   song "Title"                 the module's name
//   tempo 125                    the module tempo: beats a minute at speed 6
//   speed 6                      ticks a row (a row is a sixteenth by habit)
//   phrase NAME                  words that patterns and phrases reuse
//     @lead e5:4 d5:2 c5 ...
//   pattern NAME [rows N] [tempo N]
//     drums|bass|harm|lead WORDS lines of one channel add up
//   order intro A A B A+2        patterns in play order, transposed by +N/-N
//
// Words: "@inst" picks the channel's instrument ("@inst,v30" and its notes'
// volume); "c4", "f#3", "eb5" play a
// note; "c4+4+7" a chord (arpeggio); "kick" an instrument at its own pitch;
// "." a rest; "-" holds what sounds. ":N" gives the rows a word lasts (it
// carries on to the following words); ",v40" volume, ",v-2"/",v+2" volume
// slide per tick, ",~46" vibrato (speed, depth), ",>8" glide into the note,
// ",^+4"/",^-4" pitch slide, ",o16" sample offset. "*phrase+N" inserts a
// phrase transposed; "[ ... ]xN" repeats.
bool ParseTune(std::string_view text, const std::string& file, const std::vector<InstrumentEntry>& instruments,
               Tune& out, std::ostream& errors);

}  // namespace music
