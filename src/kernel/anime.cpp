/*
 * Plays named cel sequences on timer ticks. A play event looks up a sequence and shows its first
 * frame, and timer events then use up remaining_ and step position_ through the frame list,
 * resizing the view to each new cel. The lookups cast without checking, so they rely on playable_,
 * which is set only after every sequence has passed a check of its structure. The sequences are
 * shared by copies, while position, mode and cel belong to each view.
 */
#include "kernel/anime.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/object_int.h"
#include "foundation/object_io.h"
#include "foundation/pairs.h"
#include "foundation/report.h"
#include "kernel/celluloid.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/shared_dictionary.h"

REPORT_SOURCE("ANIME");

REGISTER_STREAMABLE(Anime);

namespace {

const SetOf2& AsPair(const Object& object) { return static_cast<const SetOf2&>(object); }

// The cast is unchecked: the pair must have passed IsPairOf first.
int32_t TicksOf(const Object& pair) { return static_cast<const ObjectInt*>(AsPair(pair).Value())->Value(); }

const List& FramesOf(const Object& sequence) { return static_cast<const List&>(AsPair(sequence).Key()); }

bool IsPairOf(const Object& object, bool (*keyFits)(const Object&)) {
  const auto* pair = dynamic_cast<const SetOf2*>(&object);
  return pair != nullptr && keyFits(pair->Key()) && dynamic_cast<const ObjectInt*>(pair->Value()) != nullptr;
}

bool IsFrame(const Object& object) {
  return IsPairOf(
      object, [](const Object& key) { return &key == NILOBJECT || dynamic_cast<const Celluloid*>(&key) != nullptr; });
}

// A sequence has frames; a loop must take time, or a timer step would never end.
bool IsSequence(const Object& object) {
  // This test must come first, as FramesOf casts the key to a List without looking.
  if (!IsPairOf(object, [](const Object& key) { return dynamic_cast<const List*>(&key) != nullptr; })) return false;
  const List& frames = FramesOf(object);
  ListIterator walk(frames);
  int32_t count = 0;
  int64_t ticks = 0;
  while (walk.HasMore()) {
    const Object& frame = *walk.Next();
    if (!IsFrame(frame)) return false;
    // The sum is 64 bits wide so that many long frames cannot overflow it.
    ticks += TicksOf(frame);
    ++count;
  }
  // A NILOBJECT item ends a walk early.
  return count >= 1 && count == frames.GetItemsInContainer() && (TicksOf(object) >= 0 || ticks > 0);
}

// Collects the sequence pair and then each of its frame pairs. The casts are checked here because
// the destructor also comes this way for sequences that failed CheckSequences.
void GatherSequence(Object& sequence, IdentitySet& into) {
  auto* pair = dynamic_cast<SetOf2*>(&sequence);
  shared_dictionary::GatherPair(sequence, into);
  if (pair == nullptr) return;
  auto* frames = dynamic_cast<List*>(const_cast<Object*>(&pair->Key()));
  if (frames == nullptr) return;
  frames->ForEach(
      [](Object& frame, void* arg) { shared_dictionary::GatherPair(frame, *static_cast<IdentitySet*>(arg)); }, &into);
}

}  // namespace

Anime::Anime(StreamableInit init) : GameView(init) {}

Anime::Anime(const Rect& rect, const RefCount<MapStringToObj>& sequences) : GameView(rect), sequences_(sequences) {
  mask_ = kPlayKind | kTimerKind;
  CheckSequences();
}

Anime::Anime(const Anime& other) : GameView(other), sequences_(other.sequences_), playable_(other.playable_) {}

Anime::~Anime() {
  // Copies hold the same map, so only the last holder may destroy what its entries reach.
  if (sequences_.IsSet() && sequences_.Count() == 1) {
    shared_dictionary::DestroyEntries(*sequences_, GatherSequence);
  }
}

void Anime::CheckSequences() {
  playable_ = false;
  if (!sequences_.IsSet()) return;
  MapIterator entries(*sequences_);
  while (entries.HasMore()) {
    // One bad sequence leaves playable_ false for the whole map, so none of its sequences can be
    // played.
    if (!CHECK_TEXT(IsSequence(*entries.Next()), "sequence is a List of frames")) return;
  }
  playable_ = true;
}

const Celluloid* Anime::Cel() const { return cel_ == NILOBJECT ? nullptr : static_cast<const Celluloid*>(cel_); }

int32_t Anime::PlaySequence(const ObjString& name) {
  if (!playable_) return 0;
  Object* sequence = sequences_->Lookup(name);
  if (sequence == NILOBJECT) return 0;
  int32_t length = TicksOf(*sequence);
  mode_ = Once;
  if (length < 0) {
    mode_ = Looping;
    length = 0;
  }
  position_ = std::make_unique<ListIterator>(FramesOf(*sequence));
  remaining_ = 0;
  // Next needs no HasMore test, since a checked sequence has at least one frame.
  ShowFrame(*position_->Next());
  return length;
}

void Anime::ShowFrame(Object& frame) {
  // Adding instead of assigning carries a late tick over: at -2, a frame of 5 ticks stays for only
  // 3.
  remaining_ += TicksOf(frame);
  Object* next = const_cast<Object*>(&AsPair(frame).Key());
  // The same cel in consecutive frames only lasts longer; nothing is reshaped or redrawn.
  if (next == cel_) return;
  Point anchor = PeekPosition();
  // The offset of the old cel is taken out and that of the new one put in. At x = 50 with offsets
  // 3 and then 5, the anchor is 47 and the view moves to 52.
  if (const Celluloid* old = Cel()) {
    anchor.x -= old->PeekOffset().x;
    anchor.y -= old->PeekOffset().y;
  }
  cel_ = next;
  const Celluloid* now = Cel();
  if (now == nullptr) {
    // The rectangle stays, but the picture shown there must go.
    if (TestState(Displayed)) SetState(Displayed, true);
    return;
  }
  const Point at{anchor.x + now->PeekOffset().x, anchor.y + now->PeekOffset().y};
  Reshape({at.x, at.y, at.x + now->PeekSize().x, at.y + now->PeekSize().y});
}

void Anime::OnTimer(TimerEvent* event) {
  if (mode_ == Stopped) return;
  remaining_ -= static_cast<int32_t>(event->ticks);
  // One event may pass several frames: 3 ticks left less 10 gives -7, and frames of 4 and 5 ticks
  // bring it to -3 and then 2, where the second one stays. For a loop this ends because IsSequence
  // demands a positive total.
  while (remaining_ <= 0) {
    if (!position_->HasMore()) {
      if (mode_ != Looping) {
        // The last cel stays on show after the sequence has stopped.
        mode_ = Stopped;
        return;
      }
      position_->Restart();
    }
    ShowFrame(*position_->Next());
  }
}

int32_t Anime::TicksToEnd() const {
  // Walks a copy of the iterator so that playback keeps its place.
  ListIterator later(*position_);
  int32_t ticks = remaining_;
  while (later.HasMore()) ticks += TicksOf(*later.Next());
  return ticks;
}

void Anime::OnPlay(PlayEventType* event) {
  int32_t answer = -1;
  if (event->event == MessageCode::PlayNamed) {
    answer = PlaySequence(event->name);
  } else if (event->event == MessageCode::FinishLoop) {
    // A loop told to finish still plays out its current pass, and the answer is the time that
    // takes.
    if (mode_ == Looping) mode_ = Once;
    // position_ may still be null before the first sequence is played; any mode but Stopped
    // implies that it is set.
    if (mode_ != Stopped) answer = TicksToEnd();
  }
  // Keeps the largest answer, so an earlier, longer one survives. The -1 of a view with nothing to
  // finish cannot lower it.
  event->answer = std::max(event->answer, answer);
}

void Anime::Draw(DrawTarget&) {
  if (const Celluloid* shown = Cel()) shown->Draw();
}

bool Anime::Detect(ContourDetector& detector) {
  const Celluloid* shown = Cel();
  if (shown == nullptr || shown->PeekShape() == NILOBJECT) return false;
  return detector.Check(static_cast<const Shape&>(*shown->PeekShape()));
}

// Only a solid view that has moved and shows a cel with a shape needs testing.
bool Anime::NeedsCollide() const {
  const Celluloid* shown = Cel();
  return (attributes_ & Solid) != 0 && TestState(Moved) && shown != nullptr && shown->PeekShape() != NILOBJECT;
}

template <class Self, class IO>
void Anime::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  // The last holder deletes what the sequences reach.
  io.Owned(self, ObjectInput::Owning::Tree, [&] { io.Shared(self.sequences_, "sequences"); });
}

void Anime::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // playable_ is not stored, so it has to be worked out again from the sequences just read.
  CheckSequences();
}

void Anime::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
