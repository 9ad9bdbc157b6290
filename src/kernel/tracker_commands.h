#pragma once

#include <cstdint>

#include "foundation/obj_string.h"
#include "kernel/game_object_factory.h"
#include "kernel/message_codes.h"

class OnTracker;

// One command of a tracker script. Commands keep no state while they run:
// every effect is on the tracker, its machine or the stage, so one command
// serves every tracker that shares the script.
class CommandType : public Object {
 public:
  virtual void Execute(OnTracker& t) = 0;
  void PrintOn(std::ostream& os) const override;
};

// Waits a number of ticks.
class WaitType : public CommandType {
 public:
  explicit WaitType(StreamableInit) {}
  explicit WaitType(int32_t ticks) : ticks_(ticks) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new WaitType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t ticks_ = 0;
};

// Moves the tracker's component, then waits.
class MoveType : public CommandType {
 public:
  explicit MoveType(StreamableInit) {}
  MoveType(int32_t ticks, Point delta) : ticks_(ticks), delta_(delta) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new MoveType(*this); }

 private:
  int32_t ticks_ = 0;
  Point delta_;
};

// Scrolls the play field, then waits.
class ScrollType : public CommandType {
 public:
  explicit ScrollType(StreamableInit) {}
  ScrollType(int32_t ticks, Point delta) : ticks_(ticks), delta_(delta) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new ScrollType(*this); }

 private:
  int32_t ticks_ = 0;
  Point delta_;
};

// Goes on at another command; an index outside the script ends it.
class JumpType : public CommandType {
 public:
  explicit JumpType(StreamableInit) {}
  explicit JumpType(int32_t target) : target_(target) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new JumpType(*this); }

 protected:
  int32_t target_ = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// Opens a counted loop, saving the enclosing loop's count.
class DoType : public CommandType {
 public:
  explicit DoType(StreamableInit) {}
  explicit DoType(int32_t count) : count_(count) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new DoType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t count_ = 0;
};

// Closes a counted loop: jumps back while passes are left, else restores
// the enclosing loop's count.
class RepeatType : public JumpType {
 public:
  explicit RepeatType(StreamableInit init) : JumpType(init) {}
  explicit RepeatType(int32_t target) : JumpType(target) {}
  void Execute(OnTracker& t) override;
  Object* Clone() const override { return new RepeatType(*this); }
};

class ShowType : public CommandType {
 public:
  ShowType() = default;
  explicit ShowType(StreamableInit) {}
  void Execute(OnTracker& t) override;
  Object* Clone() const override { return new ShowType(*this); }
};

class HideType : public CommandType {
 public:
  HideType() = default;
  explicit HideType(StreamableInit) {}
  void Execute(OnTracker& t) override;
  Object* Clone() const override { return new HideType(*this); }
};

// Sets the depth directly; it counts from the owner's next sort.
class ZOrderType : public CommandType {
 public:
  explicit ZOrderType(StreamableInit) {}
  explicit ZOrderType(int32_t z) : z_(z) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new ZOrderType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t z_ = 0;
};

// Plays a named event on the component inside the tracker; with the wait
// flag the script waits as long as the answer says.
class DoPlayType : public CommandType {
 public:
  explicit DoPlayType(StreamableInit init) : name_(init) {}
  DoPlayType(const char* name, int32_t waits) : name_(name), waits_(waits) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new DoPlayType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  ObjString name_;
  int32_t waits_ = 0;
};

// Notifies the tracker's own chain, or the stage root.
class EvNotifyType : public CommandType {
 public:
  explicit EvNotifyType(StreamableInit) {}
  EvNotifyType(PacketCode code, int32_t toStage) : code_(code.value), toStage_(toStage) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new EvNotifyType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t code_ = 0;
  int32_t toStage_ = 0;
};

// Posts a command to the stage root.
class EvPostCommandType : public CommandType {
 public:
  explicit EvPostCommandType(StreamableInit) {}
  EvPostCommandType(PacketCode command, int32_t value) : command_(command.value), value_(value) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new EvPostCommandType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t command_ = 0;
  int32_t value_ = 0;
};

// Adds a copy of a prototype to the play field at the tracker's place.
class SpawnType : public CommandType {
 public:
  explicit SpawnType(StreamableInit init) : factory_(init) {}
  SpawnType(int32_t centred, const GameObjectFactory& factory) : centred_(centred), factory_(factory) {}
  // Shares the factory's prototype.
  SpawnType(const SpawnType& other) : CommandType(other), centred_(other.centred_), factory_(other.factory_) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new SpawnType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t centred_ = 0;
  GameObjectFactory factory_;
};

// Adds to the score card's bonus multiplier.
class AddBMType : public CommandType {
 public:
  explicit AddBMType(StreamableInit) {}
  explicit AddBMType(int32_t amount) : amount_(amount) {}
  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new AddBMType(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t amount_ = 0;
};
