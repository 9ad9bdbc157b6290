#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound_effect_track.h"
#include "foundation/dictionary.h"
#include "foundation/reference_count.h"
#include "graphics/bitmap.h"
#include "kernel/anime.h"
#include "kernel/celluloid.h"
#include "kernel/game_object_factory.h"
#include "kernel/message_codes.h"
#include "kernel/on_tracker.h"
#include "kernel/tracker_commands.h"

namespace content {

// One frame of an animation: a cel shown for a number of ticks.
struct Frame {
  Celluloid* cel;
  int32_t ticks;
};

Celluloid* Cel(const Bitmap& picture, Point offset = {});
Celluloid* Cel(const Bitmap& picture, const Shape& outline, Point offset = {});

// Named sequences of frames for an Anime. A cel may appear in several frames
// and sequences; the first frame that shows it owns it. Every animation made
// from one Sequences shares its dictionary, as copies of an Anime do.
class Sequences {
 public:
  // Played once; the sequence answers its length in ticks.
  Sequences& Once(const char* name, std::vector<Frame> frames);
  // Played round and round until another sequence starts.
  Sequences& Loop(const char* name, std::vector<Frame> frames);
  // The dictionary, made once; nothing may be added after.
  RefCount<MapStringToObj> Build() const;
  // The size of the first frame of "Start", or of the first sequence.
  Point FirstSize() const;

 private:
  struct Sequence {
    std::string name;
    int32_t length;
    std::vector<Frame> frames;
  };
  std::vector<Sequence> sequences_;
  mutable RefCount<MapStringToObj> built_;
};

// An animation anchored at `at` (its bottom-left corner, y up). It shows
// nothing until a sequence plays: actors play "Start" when they begin. The
// first cel of "Start" must sit at the anchor (offset 0), because the anchor
// is found again from the view's place when the stage is read.
Anime* Animation(Point at, const Sequences& sequences);

// Named scripts for an OnTracker. Every tracker made from one Scripts shares
// its dictionary (and so its commands).
class Scripts {
 public:
  Scripts& Add(const char* name, std::vector<CommandType*> commands);
  // The dictionary, made once; nothing may be added after.
  RefCount<MapStringToObj> Build() const;

 private:
  std::vector<std::pair<std::string, std::vector<CommandType*>>> scripts_;
  mutable RefCount<MapStringToObj> built_;
};

OnTracker* Scripted(GameComponent* inner, const Scripts& scripts);

// The script commands, by what they do.
namespace cmd {
CommandType* Wait(int32_t ticks);
CommandType* Move(int32_t ticks, int32_t dx, int32_t dy);
CommandType* Scroll(int32_t ticks, int32_t dx, int32_t dy);
CommandType* Jump(int32_t index);
CommandType* Do(int32_t count);
CommandType* Repeat(int32_t index);
CommandType* Show();
CommandType* Hide();
CommandType* Depth(int32_t z);
// Plays a sequence (or script) on what the tracker wraps; `wait` waits it out.
CommandType* Play(const char* name, bool wait = false);
CommandType* Notify(MessageCode code, bool toStage);
CommandType* Post(MessageCode command, int32_t value);
// Ends the stage: the sequencer goes on at `next`.
CommandType* EndStage(StageIndex next);
// Ends a stage whose answer is not a stage index (the chance's 1 and 2).
CommandType* Answer(int32_t value);
// Remembers the selection (command 21) that the next menu stage opens on.
CommandType* Remember(int32_t selection);
CommandType* Spawn(bool centred, Point offset, GameComponent* prototype);
// A sound effect by its DOS file name; the file is read when the stage is.
CommandType* Sound(const char* fileName);
CommandType* FadeTo(int32_t interval, int32_t steps, const uint8_t* dacPalette);
CommandType* FadeToBlack(int32_t interval, int32_t steps);
CommandType* AddBonusMultiplier(int32_t amount);
}  // namespace cmd

// A sound effect track as a stage holds it: only its file name.
SoundEffectTrack NamedSound(const char* fileName);

}  // namespace content
