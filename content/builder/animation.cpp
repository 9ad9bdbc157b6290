/*
 * Turns lists of frames and commands into the game's own animation, tracker and sound objects.
 * Sequences and Scripts collect named entries in the order added; the first Build makes a
 * dictionary of them, and later calls return that same dictionary. Entries must therefore all be
 * added before the first Build, and adding one afterwards is reported as a failure. Animation and
 * Scripted put such a dictionary into a new game object, while the cmd functions make the commands
 * that go into scripts.
 */
#include "builder/animation.h"

#include <set>
#include <sstream>

#include "builder/fail.h"
#include "foundation/list.h"
#include "foundation/object_stream.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "kernel/anime.h"
#include "kernel/on_tracker.h"
#include "kernel/palette_fade_type.h"
#include "kernel/sound_effect_type.h"

namespace content {

Celluloid* Cel(const Bitmap& picture, Point offset) { return new Celluloid(offset, picture); }

Celluloid* Cel(const Bitmap& picture, const Shape& outline, Point offset) {
  return new CelluloidWithContour(offset, picture, outline);
}

// The length stored is the sum of the frames' ticks: frames of 3, 3 and 6 ticks give 12. The check
// keeps out a sequence that would be missing from a dictionary already handed out.
Sequences& Sequences::Once(const char* name, std::vector<Frame> frames) {
  if (built_.Get() != nullptr) Fail("a sequence added to an animation already made");
  int32_t length = 0;
  for (const Frame& frame : frames) length += frame.ticks;
  sequences_.push_back({name, length, std::move(frames)});
  return *this;
}

Sequences& Sequences::Loop(const char* name, std::vector<Frame> frames) {
  if (built_.Get() != nullptr) Fail("a sequence added to an animation already made");
  // A length of -1 marks a loop, where Once stores a total of ticks.
  sequences_.push_back({name, -1, std::move(frames)});
  return *this;
}

RefCount<MapStringToObj> Sequences::Build() const {
  // Besides saving work, this keeps ownership single: a second dictionary would own the same cels
  // again, and both would delete them.
  if (built_.Get() != nullptr) return built_;
  // Sized for its entries, the dictionary keeps its order when read back.
  RefCount<MapStringToObj> dictionary(new MapStringToObj(uint32_t(sequences_.size())));
  // Spans all the sequences, since a cel may recur within one or across several. Frames A, B, A
  // get the owning flags 1, 1, 0, so that each cel is deleted once. The set knows nothing of other
  // Sequences objects, so a cel must not be shared between two of them.
  std::set<const Celluloid*> owned;
  for (const Sequence& sequence : sequences_) {
    if (sequence.frames.empty()) Fail("the sequence \"" + sequence.name + "\" has no frames");
    auto* frames = new List;
    for (const Frame& frame : sequence.frames) {
      const bool owns = owned.insert(frame.cel).second;
      frames->AddAtTail(new PairObjectToInt(frame.cel, frame.ticks, owns ? 1 : 0));
    }
    dictionary->Assign(sequence.name.c_str(), new PairObjectToInt(frames, sequence.length, 1));
  }
  built_ = dictionary;
  return dictionary;
}

// The size comes from the first frame of the sequence named "Start", wherever it was added, or
// else of the sequence added first.
Point Sequences::FirstSize() const {
  if (sequences_.empty()) Fail("an animation without sequences");
  const Sequence* first = &sequences_.front();
  for (const Sequence& sequence : sequences_) {
    if (sequence.name == "Start") first = &sequence;
  }
  return first->frames.front().cel->PeekSize();
}

Anime* Animation(Point at, const Sequences& sequences) {
  const Point size = sequences.FirstSize();
  // The second corner is position plus size: a 32 x 16 cel at (10, 20) gives {10, 20, 42, 36}.
  // Animations made from one Sequences share its dictionary.
  return new Anime(Rect{at.x, at.y, at.x + size.x, at.y + size.y}, sequences.Build());
}

Scripts& Scripts::Add(const char* name, std::vector<CommandType*> commands) {
  if (built_.Get() != nullptr) Fail("a script added to a tracker already made");
  scripts_.emplace_back(name, std::move(commands));
  return *this;
}

RefCount<MapStringToObj> Scripts::Build() const {
  // As with sequences, the command pointers go into one set of collections however often this is
  // called.
  if (built_.Get() != nullptr) return built_;
  RefCount<MapStringToObj> dictionary(new MapStringToObj(uint32_t(scripts_.size())));
  for (const auto& [name, commands] : scripts_) {
    auto* script = new OrderedCollection;
    for (CommandType* command : commands) script->Add(command);
    dictionary->Assign(name.c_str(), script);
  }
  built_ = dictionary;
  return dictionary;
}

OnTracker* Scripted(GameComponent* inner, const Scripts& scripts) { return new OnTracker(inner, scripts.Build()); }

SoundEffectTrack NamedSound(const char* fileName) {
  // The stream form of a track is its name; read back without a sound card,
  // it loads no file.
  std::stringstream bytes;
  {
    // The block destroys the writer before the reader starts, so the reader finds the stream
    // complete.
    ObjectStreamOutput out(bytes);
    out.Member(ObjString(fileName), "name");
  }
  ObjectStreamInput in(bytes);
  SoundEffectTrack track(streamableInit);
  track.ReadFrom(in);
  return track;
}

namespace cmd {

CommandType* Wait(int32_t ticks) { return new WaitType(ticks); }
CommandType* Move(int32_t ticks, int32_t dx, int32_t dy) { return new MoveType(ticks, {dx, dy}); }
CommandType* Scroll(int32_t ticks, int32_t dx, int32_t dy) { return new ScrollType(ticks, {dx, dy}); }
CommandType* Jump(int32_t index) { return new JumpType(index); }
CommandType* Do(int32_t count) { return new DoType(count); }
CommandType* Repeat(int32_t index) { return new RepeatType(index); }
CommandType* Show() { return new ShowType; }
CommandType* Hide() { return new HideType; }
CommandType* Depth(int32_t z) { return new ZOrderType(z); }
CommandType* Play(const char* name, bool wait) { return new DoPlayType(name, wait ? 1 : 0); }
CommandType* Notify(MessageCode code, bool toStage) { return new EvNotifyType(Code(code), toStage ? 1 : 0); }
CommandType* Post(MessageCode command, int32_t value) { return new EvPostCommandType(Code(command), value); }
CommandType* EndStage(StageIndex next) { return Post(MessageCode::EndStage, Code(next)); }
// Sends the same message as EndStage, but with a plain number in place of a stage index.
CommandType* Answer(int32_t value) { return Post(MessageCode::EndStage, value); }
CommandType* Remember(int32_t selection) { return Post(MessageCode::RememberSelection, selection); }
CommandType* Spawn(bool centred, Point offset, GameComponent* prototype) {
  return new SpawnType(centred ? 1 : 0, GameObjectFactory(offset, prototype));
}
CommandType* Sound(const char* fileName) { return new SoundEffectType(NamedSound(fileName)); }
CommandType* FadeTo(int32_t interval, int32_t steps, const uint8_t* dacPalette) {
  return new PaletteFadeType(interval, steps, dacPalette);
}
CommandType* FadeToBlack(int32_t interval, int32_t steps) {
  // Static, so that the pointer handed to the command stays valid after this function returns.
  static const uint8_t kBlack[768] = {};
  return FadeTo(interval, steps, kBlack);
}
CommandType* AddBonusMultiplier(int32_t amount) { return new AddBMType(amount); }

}  // namespace cmd

}  // namespace content
