#pragma once

#include <cstdint>
#include <memory>

#include "foundation/dictionary.h"
#include "foundation/list.h"
#include "foundation/reference_count.h"
#include "kernel/game_view.h"

class Celluloid;

// A view that shows one cel at a time and flips through named sequences of
// cels, each frame for a number of ticks. A sequence is a pair whose key is
// the frame List and whose value is an ObjectInt: its length in ticks
// (played once) or, when negative, a loop. A frame is a pair of a Celluloid
// (or NILOBJECT) and an ObjectInt: how many ticks it stays. All copies share
// the sequences.
class Anime : public GameView {
 public:
  enum Mode : int32_t { Stopped = 0, Once = 1, Looping = 2 };

  explicit Anime(StreamableInit);
  // Takes play and timer packets.
  Anime(const Rect& rect, const RefCount<MapStringToObj>& sequences);
  // Shares the sequences; the copy starts stopped, showing nothing.
  Anime(const Anime& other);
  ~Anime() override;

  void Draw(DrawTarget& pass) override;
  bool Detect(ContourDetector& detector) override;
  bool NeedsCollide() const override;
  void OnPlay(PlayEventType* event) override;
  void OnTimer(TimerEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new Anime(*this); }

  // Starts the named sequence at its first frame; answers its declared
  // length (0 for a loop or an unknown name, which changes nothing).
  int32_t PlaySequence(const ObjString& name);
  // Adds the frame's ticks and shows its cel, keeping the anchor in place.
  void ShowFrame(Object& frame);

  // The cel shown, or NILOBJECT.
  const Object* PeekCel() const { return cel_; }
  int32_t PeekRemaining() const { return remaining_; }
  int32_t PeekMode() const { return mode_; }
  const RefCount<MapStringToObj>& PeekSequences() const { return sequences_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  const Celluloid* Cel() const;
  // Ticks still to come in this pass: what is left of the current frame and
  // every later frame.
  int32_t TicksToEnd() const;
  // Drops sequences a stage file got wrong, so that playing them cannot
  // misbehave or hang.
  void CheckSequences();

  Object* cel_ = NILOBJECT;
  int32_t remaining_ = 0;
  int32_t mode_ = Stopped;
  std::unique_ptr<ListIterator> position_;
  RefCount<MapStringToObj> sequences_;
  bool playable_ = false;
};
